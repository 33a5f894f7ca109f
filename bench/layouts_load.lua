-- Plays a session headless on the Dummy backend's sine inputs and prints the
-- engine's DSP load and the session's xruns:
--   ardour7-lua layouts_load.lua DIR NAME SECONDS
-- Track N takes capture input N (wrapping), monitored, so every plug-in runs
-- on a tone. "load|MEAN|MAX|XRUNS" in percent over SECONDS, then the same
-- with the plug-ins deactivated, "off|MEAN|MAX|XRUNS".
local dir, name, seconds = arg[1], arg[2], tonumber(arg[3] or "10")
-- The engine starts with the session, on sine inputs: restarting it under a
-- loaded session fails now and then.
assert(not AudioEngine:set_backend("None (Dummy)", "Unit-Test", ""):isnil(), "no Dummy backend")
assert(AudioEngine:set_device_name("Sine Wave") == 0, "no sine inputs")
assert(load_session(dir, name), "cannot load " .. dir)

local captures = 8 -- the Dummy backend's default inputs
for r in Session:get_routes():iter() do
  local n = r:name():match("^Piste (%d+)$")
  if n then
    r:input():disconnect_all(nil)
    r:input():connect(r:input():audio(0), "system:capture_" .. (tonumber(n) - 1) % captures + 1, nil)
    r:to_track():monitoring_control():set_value(ARDOUR.MonitorChoice.MonitorInput,
      PBD.GroupControlDisposition.NoGroup)
  end
end

-- Mean and peak load over SECONDS, and the xruns meanwhile, after a settling
-- moment (a change's first cycles are not the steady load).
local function measure(tag)
  sleep(2)
  Session:reset_xrun_count()
  local period, sum, max, count = 0.25, 0, 0, 0
  for _ = 1, seconds / period do
    sleep(period)
    local load = AudioEngine:get_dsp_load()
    sum, count = sum + load, count + 1
    if load > max then max = load end
  end
  print(string.format("%s|%.1f|%.1f|%d", tag, sum / count, max, Session:get_xrun_count()))
  io.stdout:flush()
end

measure("load")
-- The same tracks, the plug-ins deactivated: what the DAW's own work costs.
for r in Session:get_routes():iter() do
  local i = 0
  while not r:nth_plugin(i):isnil() do
    r:nth_plugin(i):deactivate()
    i = i + 1
  end
end
measure("off")
close_session()
