-- Makes the renderer-bus session of a console scene, run headless by
-- orvilo-session --renderer:
--   ardour7-lua renderer.lua DIR NAME PLUGIN_URI TRACKS OUTPUTS [N,X,Y,Z ...]
-- Tracks 1 to TRACKS are mono, each feeding only its input of the bus
-- "Rendu", made after them (the DAW's strip TRACKS + 1); the bus has the
-- layout's renderer of TRACKS inputs and OUTPUTS outputs, input N's X, Y, Z
-- set from the N,X,Y,Z given. The bus's outputs' wiring to the speakers and
-- the surfaces are written into the session file afterwards.
local dir, name, uri = arg[1], arg[2], arg[3]
local tracks, outputs = tonumber(arg[4]), tonumber(arg[5])
assert(dir and name and uri and tracks and outputs,
  "usage: renderer.lua DIR NAME URI TRACKS OUTPUTS [N,X,Y,Z ...]")

-- A DAW that dies keeps nothing of a buffered output: every line goes out at once.
local function say(text)
  print(text)
  io.stdout:flush()
end

local positions = {}
for k = 6, #arg do
  local n, x, y, z = arg[k]:match("^(%d+),([^,]+),([^,]+),([^,]+)$")
  assert(n, "not a position: " .. arg[k])
  positions[tonumber(n)] = { tonumber(x), tonumber(y), tonumber(z) }
end

assert(create_session(dir, name, 48000), "the session could not be created in " .. dir)

local made = {}
for i = 1, tracks do
  local list = Session:new_audio_track(1, 1, nil, 1, "Piste " .. i,
    ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true, false)
  assert(list:size() == 1, "track " .. i .. " could not be made")
  made[i] = list:front()
end

local buses = Session:new_audio_route(tracks, outputs, nil, 1, "Rendu",
  ARDOUR.PresentationInfo.Flag.AudioBus, ARDOUR.PresentationInfo.max_order)
assert(buses:size() == 1, "the renderer bus could not be made")
local bus = buses:front()
assert(bus:name() == "Rendu", "the renderer bus is named " .. bus:name())
-- Strict I/O would cut the plug-in down to the bus's input count.
bus:set_strict_io(false)
local plugin = ARDOUR.LuaAPI.new_plugin(Session, uri, ARDOUR.PluginType.LV2, "")
assert(not plugin:isnil(), "the DAW does not find the plug-in " .. uri)
assert(bus:add_processor_by_index(plugin, 0, nil, true) == 0,
  "the plug-in could not be put on the bus")
local insert = plugin:to_insert()
assert(insert:input_streams():n_audio() == tracks,
  "the plug-in takes " .. insert:input_streams():n_audio() .. " inputs, not " .. tracks)
assert(insert:output_streams():n_audio() == outputs,
  "the plug-in gives " .. insert:output_streams():n_audio() .. " outputs, not " .. outputs)
-- Input k's X, Y, Z are the plug-in's parameters 3k-2 to 3k: where the scene
-- puts track k's object, or input k is silent until the console sends.
for i, at in pairs(positions) do
  if i <= tracks then
    for k = 1, 3 do
      assert(ARDOUR.LuaAPI.set_processor_param(plugin, 3 * (i - 1) + k - 1, at[k]),
        "the plug-in's parameter " .. 3 * (i - 1) + k .. " could not be set")
    end
  end
end
-- The bus's panner would spread the plug-in's outputs over the speakers again.
bus:panner_shell():set_bypassed(true)
bus:output():disconnect_all(nil)
bus:input():disconnect_all(nil)

for i, track in ipairs(made) do
  local out = track:output()
  out:disconnect_all(nil)
  assert(out:connect(out:audio(0), bus:input():audio(i - 1):name(), nil) == 0,
    "track " .. i .. " could not be connected to the bus's input " .. i)
  say("track " .. i .. " " .. track:name())
end
say("bus " .. bus:name())

Session:save_state("", false, false, false, false, false)
say("session saved")
close_session()
