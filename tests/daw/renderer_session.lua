-- Loads a DAW session headless and prints each route, then, whenever they
-- change, the X, Y, Z of every input of the renderer bus's plug-in:
--   ardour7-lua renderer_session.lua DIR NAME SECONDS
-- "route|NAME|ORDER|INPUTS|OUTPUTS|URI|CONNECTIONS": URI of its first
-- plug-in or -, CONNECTIONS each output's peers ("a+b"), separated by ";".
-- Then "ready", then "input|K|X|Y|Z" lines for SECONDS.
local dir, name, seconds = arg[1], arg[2], tonumber(arg[3] or "0")
assert(load_session(dir, name), "cannot load " .. dir)

local peers = {}
for r in Session:get_routes():iter() do
  for k = 0, r:input():n_ports():n_audio() - 1 do
    peers[#peers + 1] = r:input():audio(k):name()
  end
end
for k = 1, 64 do peers[#peers + 1] = "system:playback_" .. k end

for r in Session:get_routes():iter() do
  local outs = {}
  for k = 0, r:output():n_ports():n_audio() - 1 do
    local port, to = r:output():audio(k), {}
    for _, peer in ipairs(peers) do
      if port:connected_to(peer) then to[#to + 1] = peer end
    end
    outs[#outs + 1] = table.concat(to, "+")
  end
  local p = r:nth_plugin(0)
  print(string.format("route|%s|%d|%d|%d|%s|%s", r:name(), r:presentation_info_ptr():order(),
    r:input():n_ports():n_audio(), r:output():n_ports():n_audio(),
    p:isnil() and "-" or p:to_insert():plugin(0):unique_id(), table.concat(outs, ";")))
end
print("ready")
io.stdout:flush()

local bus = Session:route_by_name("Rendu")
local period = 0.05
local last = {}
for _ = 1, seconds / period do
  local p = bus:nth_plugin(0)
  for k = 1, bus:input():n_ports():n_audio() do
    local v = {}
    for j = 0, 2 do
      v[#v + 1] = string.format("%.4f", ARDOUR.LuaAPI.get_processor_param(p, 3 * (k - 1) + j, true))
    end
    local line = "input|" .. k .. "|" .. table.concat(v, "|")
    if last[k] ~= line then
      print(line)
      io.stdout:flush()
      last[k] = line
    end
  end
  sleep(period)
end
close_session()
