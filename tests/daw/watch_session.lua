-- Loads a DAW session headless and prints, whenever they change, the X, Y, Z
-- of each track's first plug-in: ardour7-lua watch_session.lua DIR NAME SECONDS
local dir, name, seconds = arg[1], arg[2], tonumber(arg[3] or "120")
assert(load_session(dir, name), "cannot load " .. dir)

for r in Session:get_routes():iter() do
  local p = r:nth_plugin(0)
  if not p:isnil() then
    local insert = p:to_insert()
    local connected = 0
    for k = 0, r:output():n_ports():n_audio() - 1 do
      if r:output():audio(k):connected() then connected = connected + 1 end
    end
    print(string.format("track|%s|%s|%s|%s|%d|%d", r:name(), tostring(r:strict_io()),
      tostring(r:panner_shell():bypassed()), insert:plugin(0):unique_id(),
      insert:output_streams():n_audio(), connected))
  end
end
print("ready")

local period = 0.05
local last = {}
for _ = 1, seconds / period do
  for r in Session:get_routes():iter() do
    local p = r:nth_plugin(0)
    if not p:isnil() then
      local v = {}
      for k = 0, 2 do
        v[#v + 1] = string.format("%.4f", ARDOUR.LuaAPI.get_processor_param(p, k, true))
      end
      local line = "params|" .. r:name() .. "|" .. table.concat(v, "|")
      if last[r:name()] ~= line then
        print(line)
        last[r:name()] = line
      end
    end
  end
  sleep(period)
end
