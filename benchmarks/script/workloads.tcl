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
