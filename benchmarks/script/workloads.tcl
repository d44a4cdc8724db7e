# The script benchmarks' workloads in Tcl, each inside a proc so that it is byte-compiled.
#     tclsh8.6 workloads.tcl NAME    prints the nanoseconds of the fastest of five runs of that workload

proc arithmetic {} {
    set s 0
    for {set i 1} {$i <= 100000} {incr i} {
        set s [expr {$s + $i * 3 % 7 - $i / 4 + 2.5}]
    }
    return $s
}

proc strings {} {
    set n 0
    for {set i 1} {$i <= 20000} {incr i} {
        set w "item$i"
        set t [string range "$w-[string range $w end-1 end]" 0 5]
        if {[string first "m1" $t] >= 0} { incr n }
        set n [expr {$n + [string length $t]}]
    }
    return $n
}

proc arrays {} {
    for {set i 1} {$i <= 100000} {incr i} {
        set a($i) $i
    }
    set s 0
    for {set i 1} {$i <= 100000} {incr i} {
        set s [expr {$s + $a($i)}]
    }
    return $s
}

proc weigh {x y} {
    set t [expr {$x * $y}]
    set u [expr {$t + 1}]
    return $u
}
proc calls {} {
    set s 0
    for {set i 1} {$i <= 20000} {incr i} {
        set s [expr {$s + [weigh $i 3]}]
    }
    return $s
}

proc branches {} {
    set c 0
    for {set i 1} {$i <= 20000} {incr i} {
        set k [expr {$i % 10}]
        switch -- $k {
            0 { incr c 1 }
            1 { incr c 2 }
            2 { incr c 3 }
            3 { incr c 4 }
            4 { incr c 5 }
            5 { incr c 6 }
            6 { incr c 7 }
            7 { incr c 8 }
            default { incr c 9 }
        }
        if {$k == 0} { incr c 1 } elseif {$k == 1} { incr c 2 } elseif {$k == 2} { incr c 3 } \
        elseif {$k == 3} { incr c 4 } elseif {$k == 4} { incr c 5 } elseif {$k == 5} { incr c 6 } \
        elseif {$k == 6} { incr c 7 } elseif {$k == 7} { incr c 8 } else { incr c 9 }
    }
    return $c
}

set name [lindex $argv 0]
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
