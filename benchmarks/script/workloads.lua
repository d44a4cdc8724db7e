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

local function weighted(base_, rate_)
    local base = base_
    local rate = rate_
    local bonus = base * rate + 5
    return bonus * 2 - base
end

function workloads.locals()
    local s = 0
    for i = 1, 100000 do
        s = s + weighted(i % 97, i % 13)
    end
    return s
end

local function within(value, low, high)
    if value < low then
        return low
    elseif value > high then
        return high
    end
    return value
end

local function share(value, rate)
    return (value % 100) * rate + 1
end

function workloads.arguments()
    local s = 0
    for i = 1, 100000 do
        s = s + within(i % 300, 20, 250) + share(i, 7)
    end
    return s
end

local function difference(a, b)
    if a > b then
        return a - b
    end
    return b - a
end

local function distance(x1, y1, x2, y2)
    local dx = difference(x1, x2)
    local dy = difference(y1, y2)
    return dx + dy
end

function workloads.nesting()
    local s = 0
    for i = 1, 50000 do
        s = s + distance(i % 20, i % 17, 10, 8)
    end
    return s
end

local function list_line(name_, left_)
    local name = name_
    local left = left_
    return name .. "：HP" .. left .. "％・待機"
end

function workloads.texts()
    local n = 0
    for i = 1, 50000 do
        local line = list_line("量産機" .. (i % 10), i % 100)
        n = n + utf8.len(line)
    end
    for i = 1, 5000 do
        local report = ""
        for j = 1, 10 do
            report = report .. "ユニット" .. j .. "、"
        end
        n = n + utf8.len(report)
    end
    return n
end

local function damage(hp)
    return 2000 - hp
end

function workloads.array_loops()
    local durability = {}
    for i = 1, 100 do
        durability[i] = (i * 37) % 1500 + 500
    end
    local s = 0
    for _ = 1, 300 do
        for i = 1, 100 do
            s = s + damage(durability[i])
        end
        for k, hp in ipairs(durability) do
            if hp < 1000 then
                s = s + k
            end
        end
    end
    return s
end

-- The allied units of the engine's run, as records: unit n has 500 + (n * 37) % 1500 HP and a
-- pilot of level 1 + n % 30. Made before any workload runs, as the engine's are.
local allies = {}
for n = 1, 100 do
    allies[n] = {hp = 500 + (n * 37) % 1500, level = 1 + n % 30}
end

function workloads.unit_loops()
    local s = 0
    for _ = 1, 300 do
        for _, unit in ipairs(allies) do
            if unit.hp < 1200 then
                s = s + (2000 - unit.hp) + unit.level
            end
        end
    end
    return s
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
