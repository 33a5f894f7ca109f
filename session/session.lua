-- Makes the DAW session of a console scene, run headless by orvilo-session:
--   ardour7-lua session.lua DIR NAME PLUGIN_URI TRACKS OUTPUTS
-- Track N is the console's track N (the DAW's strip N); each has one input,
-- OUTPUTS outputs and the layout's plug-in first. The outputs' wiring and the
-- OSC surface are written into the session file afterwards.
local dir, name, uri = arg[1], arg[2], arg[3]
local tracks, outputs = tonumber(arg[4]), tonumber(arg[5])
assert(dir and name and uri and tracks and outputs, "usage: session.lua DIR NAME URI TRACKS OUTPUTS")

local session = create_session(dir, name, 48000)
assert(session, "the session could not be created in " .. dir)

for i = 1, tracks do
  local list = Session:new_audio_track(1, outputs, nil, 1, "Piste " .. i,
    ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true, false)
  assert(list:size() == 1, "track " .. i .. " could not be made")
  local track = list:front()
  -- Strict I/O would cut the plug-in down to the track's one input channel.
  track:set_strict_io(false)
  local plugin = ARDOUR.LuaAPI.new_plugin(Session, uri, ARDOUR.PluginType.LV2, "")
  assert(not plugin:isnil(), "the DAW does not find the plug-in " .. uri)
  assert(track:add_processor_by_index(plugin, 0, nil, true) == 0,
    "the plug-in could not be put on track " .. i)
  local made = plugin:to_insert():output_streams():n_audio()
  assert(made == outputs, "the plug-in gives " .. made .. " outputs, not " .. outputs)
  -- The track's panner would spread the plug-in's outputs over the speakers again.
  track:panner_shell():set_bypassed(true)
  track:output():disconnect_all(nil)
  print("track " .. i .. " " .. track:name())
end

Session:save_state("", false, false, false, false, false)
print("session saved")
close_session()
