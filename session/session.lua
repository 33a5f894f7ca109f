-- Makes or completes the DAW session of a console scene, run headless by
-- orvilo-session:
--   ardour7-lua session.lua DIR NAME PLUGIN_URI TRACKS OUTPUTS [N,X,Y,Z ...]
-- Track N is the console's track N (the DAW's strip N); each has one input,
-- OUTPUTS outputs and the layout's plug-in first, its X, Y, Z set from the
-- N,X,Y,Z given. A session already in DIR is loaded and only its missing
-- tracks are added: the others keep what the user made of them but get
-- OUTPUTS outputs. The outputs' wiring, the surfaces and the position lanes'
-- modes are written into the session file afterwards, from the "track N NAME"
-- lines of the tracks made here.
local dir, name, uri = arg[1], arg[2], arg[3]
local tracks, outputs = tonumber(arg[4]), tonumber(arg[5])
assert(dir and name and uri and tracks and outputs,
  "usage: session.lua DIR NAME URI TRACKS OUTPUTS [N,X,Y,Z ...]")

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

local existing = io.open(dir .. "/" .. name .. ".ardour", "r")
if existing then
  existing:close()
  assert(load_session(dir, name), "the session in " .. dir .. " could not be loaded")
else
  assert(create_session(dir, name, 48000), "the session could not be created in " .. dir)
end

local function track_named(n)
  local route = Session:route_by_name("Piste " .. n)
  if route:isnil() then return nil end
  return route
end

-- Just after the nearest track below (or before the nearest above), so that
-- strip N stays track N when a track is added to a session.
local function order_for(i)
  for k = i - 1, 1, -1 do
    local below = track_named(k)
    if below then return below:presentation_info_ptr():order() + 1 end
  end
  for k = i + 1, tracks do
    local above = track_named(k)
    if above then return above:presentation_info_ptr():order() end
  end
  return ARDOUR.PresentationInfo.max_order
end

-- A track made for an older layout gets as many outputs as the layout has
-- now; they are wired afterwards.
local function fit_outputs(track)
  local io = track:output()
  while io:n_ports():n_audio() < outputs do
    assert(io:add_port("", nil, ARDOUR.DataType("audio")) == 0,
      "an output could not be added to " .. track:name())
  end
  while io:n_ports():n_audio() > outputs do
    assert(io:remove_port(io:audio(io:n_ports():n_audio() - 1), nil) == 0,
      "an output could not be removed from " .. track:name())
  end
end

for i = 1, tracks do
  local kept = track_named(i)
  if kept then
    fit_outputs(kept)
  else
    local list = Session:new_audio_track(1, outputs, nil, 1, "Piste " .. i, order_for(i),
      ARDOUR.TrackMode.Normal, true, false)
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
    -- Where the scene puts the track's object, or the plug-in is silent until the console sends.
    local at = positions[i]
    if at then
      for k = 1, 3 do
        assert(ARDOUR.LuaAPI.set_processor_param(plugin, k - 1, at[k]),
          "the plug-in's parameter " .. k .. " could not be set on track " .. i)
      end
    end
    -- The track's panner would spread the plug-in's outputs over the speakers again.
    track:panner_shell():set_bypassed(true)
    track:output():disconnect_all(nil)
    say("track " .. i .. " " .. track:name())
  end
end

Session:save_state("", false, false, false, false, false)
say("session saved")
close_session()
