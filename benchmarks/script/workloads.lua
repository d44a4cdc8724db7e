-- The script benchmarks' workloads in Lua, each a local function, as a Lua author writes them.
--     lua5.4 workloads.lua NAME once    runs that workload once and prints its result
--     lua5.4 workloads.lua NAME         prints the nanoseconds of the fastest of five runs

local workloads = {}

function workloads.empty()
    return 0
end

function workloads.arithmetic()
    local s = 0
    for i = 1, 1000000 do
        s = (s * 7 + i) % 1000003
    end
    return s
end

function workloads.strings()
    local n = 0
    for i = 1, 200000 do
        local w = "word" .. i
        n = n + #string.sub(w, 3, 6) + (string.find(w, "d1", 1, true) or 0)
    end
    return n
end

function workloads.arrays()
    local a = {}
    for i = 1, 200000 do
        a[i % 5003] = i
    end
    local s = 0
    for i = 1, 200000 do
        s = s + a[(i * 7) % 5003]
    end
    return s
end

local function weigh(x, y)
    local t = x * y + 1
    return t
end

function workloads.calls()
    local s = 0
    for i = 1, 200000 do
        s = s + weigh(i, 3)
    end
    return s
end

function workloads.branches()
    local c = 0
    for i = 1, 200000 do
        local k = (i * 7) % 9
        if k == 0 then c = c + 1
        elseif k == 1 then c = c + 2
        elseif k == 2 then c = c + 3
        elseif k == 3 then c = c + 4
        elseif k == 4 then c = c + 5
        elseif k == 5 then c = c + 6
        elseif k == 6 then c = c + 7
        elseif k == 7 then c = c + 8
        end
    end
    return c
end

local workload = workloads[arg[1]]
if arg[2] == "once" then
    print(workload())
    os.exit(0)
end
workload()
local best
for _ = 1, 5 do
    local start = os.clock()
    workload()
    local elapsed = os.clock() - start
    if best == nil or elapsed < best then best = elapsed end
end
print(string.format("%.0f", best * 1e9))
