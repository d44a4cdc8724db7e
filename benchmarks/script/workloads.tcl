# The script benchmarks' workloads in Tcl, each inside a proc so that it is byte-compiled.
#     tclsh8.6 workloads.tcl NAME         prints the nanoseconds of the fastest of five runs of that workload
#     tclsh8.6 workloads.tcl NAME once    runs it once and prints its result, for counting instructions

proc empty {} {
    return 0
}

proc arithmetic {} {
    set s 0
    for {set i 1} {$i <= 1000000} {incr i} {
        set s [expr {($s * 7 + $i) % 1000003}]
    }
    return $s
}

proc strings {} {
    set n 0
    for {set i 1} {$i <= 200000} {incr i} {
        set w "word$i"
        set n [expr {$n + [string length [string range $w 2 5]] + [string first "d1" $w] + 1}]
    }
    return $n
}

proc arrays {} {
    for {set i 1} {$i <= 200000} {incr i} {
        set a([expr {$i % 5003}]) $i
    }
    set s 0
    for {set i 1} {$i <= 200000} {incr i} {
        set s [expr {$s + $a([expr {($i * 7) % 5003}])}]
    }
    return $s
}

proc weigh {x y} {
    set t [expr {$x * $y + 1}]
    return $t
}

proc calls {} {
    set s 0
    for {set i 1} {$i <= 200000} {incr i} {
        set s [expr {$s + [weigh $i 3]}]
    }
    return $s
}

proc branches {} {
    set c 0
    for {set i 1} {$i <= 200000} {incr i} {
        switch -- [expr {($i * 7) % 9}] {
            0 { incr c 1 }
            1 { incr c 2 }
            2 { incr c 3 }
            3 { incr c 4 }
            4 { incr c 5 }
            5 { incr c 6 }
            6 { incr c 7 }
            7 { incr c 8 }
        }
    }
    return $c
}

proc weighted {base_ rate_} {
    set base $base_
    set rate $rate_
    set bonus [expr {$base * $rate + 5}]
    return [expr {$bonus * 2 - $base}]
}

proc locals {} {
    set s 0
    for {set i 1} {$i <= 100000} {incr i} {
        set s [expr {$s + [weighted [expr {$i % 97}] [expr {$i % 13}]]}]
    }
    return $s
}

proc within {value low high} {
    if {$value < $low} {
        return $low
    } elseif {$value > $high} {
        return $high
    }
    return $value
}

proc share {value rate} {
    return [expr {($value % 100) * $rate + 1}]
}

proc arguments {} {
    set s 0
    for {set i 1} {$i <= 100000} {incr i} {
        set s [expr {$s + [within [expr {$i % 300}] 20 250] + [share $i 7]}]
    }
    return $s
}

proc difference {a b} {
    if {$a > $b} {
        return [expr {$a - $b}]
    }
    return [expr {$b - $a}]
}

proc distance {x1 y1 x2 y2} {
    set dx [difference $x1 $x2]
    set dy [difference $y1 $y2]
    return [expr {$dx + $dy}]
}

proc nesting {} {
    set s 0
    for {set i 1} {$i <= 50000} {incr i} {
        set s [expr {$s + [distance [expr {$i % 20}] [expr {$i % 17}] 10 8]}]
    }
    return $s
}

proc list_line {name_ left_} {
    set name $name_
    set left $left_
    return "$name：HP$left％・待機"
}

proc texts {} {
    set n 0
    for {set i 1} {$i <= 50000} {incr i} {
        set line [list_line "量産機[expr {$i % 10}]" [expr {$i % 100}]]
        set n [expr {$n + [string length $line]}]
    }
    for {set i 1} {$i <= 5000} {incr i} {
        set report ""
        for {set j 1} {$j <= 10} {incr j} {
            append report "ユニット" $j "、"
        }
        set n [expr {$n + [string length $report]}]
    }
    return $n
}

proc damage {hp} {
    return [expr {2000 - $hp}]
}

proc array_loops {} {
    for {set i 1} {$i <= 100} {incr i} {
        set durability($i) [expr {($i * 37) % 1500 + 500}]
    }
    set s 0
    for {set pass 1} {$pass <= 300} {incr pass} {
        for {set i 1} {$i <= 100} {incr i} {
            set s [expr {$s + [damage $durability($i)]}]
        }
        foreach k [array names durability] {
            if {$durability($k) < 1000} {
                set s [expr {$s + $k}]
            }
        }
    }
    return $s
}

# The allied units of the engine's run, as records: unit n has 500 + (n * 37) % 1500 HP and a
# pilot of level 1 + n % 30. Made before any workload runs, as the engine's are.
set allies {}
for {set n 1} {$n <= 100} {incr n} {
    lappend allies [dict create hp [expr {500 + ($n * 37) % 1500}] level [expr {1 + $n % 30}]]
}

proc unit_loops {} {
    global allies
    set s 0
    for {set pass 1} {$pass <= 300} {incr pass} {
        foreach unit $allies {
            set hp [dict get $unit hp]
            if {$hp < 1200} {
                set s [expr {$s + (2000 - $hp) + [dict get $unit level]}]
            }
        }
    }
    return $s
}

set name [lindex $argv 0]
if {[lindex $argv 1] eq "once"} {
    puts [$name]
    exit 0
}
$name
set runs 5
set best {}
for {set r 0} {$r < $runs} {incr r} {
    set start [clock microseconds]
    $name
    set elapsed [expr {[clock microseconds] - $start}]
    if {$best eq {} || $elapsed < $best} { set best $elapsed }
}
puts [expr {$best * 1000}]
