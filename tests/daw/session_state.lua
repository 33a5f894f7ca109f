-- Prints each track of a session as the DAW loads it, then ends:
--   ardour7-lua session_state.lua DIR NAME
-- "state|NAME|ORDER|X|Y|Z|POINTS|MODE|CONNECTED": its first plug-in's X, Y,
-- Z, the points and the mode of that plug-in's Y lane, its connected outputs.
local dir, name = arg[1], arg[2]
assert(load_session(dir, name), "cannot load " .. dir)

for r in Session:get_routes():iter() do
  local p = r:nth_plugin(0)
  if not p:isnil() then
    local insert = p:to_insert()
    local v = {}
    for k = 0, 2 do
      v[#v + 1] = string.format("%.4f", ARDOUR.LuaAPI.get_processor_param(p, k, true))
    end
    local port = insert:plugin(0):nth_parameter(1, true)
    local lane = insert:to_automatable():automation_control(
      Evoral.Parameter(ARDOUR.AutomationType.PluginAutomation, 0, port), false)
    local points = 0
    for _ in lane:alist():events():iter() do points = points + 1 end
    local connected = 0
    for k = 0, r:output():n_ports():n_audio() - 1 do
      if r:output():audio(k):connected() then connected = connected + 1 end
    end
    print(string.format("state|%s|%d|%s|%d|%d|%d", r:name(), r:presentation_info_ptr():order(),
      table.concat(v, "|"), points, lane:automation_state(), connected))
  end
end
print("done")
io.stdout:flush()
close_session()
