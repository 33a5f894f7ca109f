-- The DAW's load playing a session: every track monitors its input through its
-- plug-ins while the transport rolls, then the same with the plug-ins off.
--   ardour7-lua daw_load.lua DIR NAME SECONDS
local dir, name, seconds = arg[1], arg[2], tonumber(arg[3])
assert(load_session(dir, name), "cannot load " .. dir)

local function each_plugin(f)
  for route in Session:get_routes():iter() do
    local i = 0
    while true do
      local p = route:nth_plugin(i)
      if p:isnil() then break end
      f(p)
      i = i + 1
    end
  end
end

for route in Session:get_routes():iter() do
  local track = route:to_track()
  if not track:isnil() then
    track:monitoring_control():set_value(ARDOUR.MonitorChoice.MonitorInput,
                                         PBD.GroupControlDisposition.NoGroup)
  end
end

-- Mean and peak of the engine's load, sampled ten times a second, and the
-- dropouts counted meanwhile.
local function measure(label)
  sleep(1) -- settles after a change
  local xruns = Session:get_xrun_count()
  local sum, peak, n = 0, 0, 0
  for _ = 1, seconds * 10 do
    sleep(0.1)
    local load = AudioEngine:get_dsp_load()
    sum = sum + load
    n = n + 1
    if load > peak then peak = load end
  end
  print(string.format("%s: load %.1f %% mean, %.1f %% peak, %d dropouts", label, sum / n, peak,
                      Session:get_xrun_count() - xruns))
  io.stdout:flush()
end

Session:request_roll(ARDOUR.TransportRequestSource.TRS_UI)
measure("with the plug-ins")
each_plugin(function(p) p:deactivate() end)
measure("plug-ins off")
Session:request_stop(false, false, ARDOUR.TransportRequestSource.TRS_UI)
close_session()
