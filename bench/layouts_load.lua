-- Plays a session headless on the Dummy backend's sine inputs and prints the
-- engine's DSP load and the session's xruns:
--   ardour7-lua layouts_load.lua DIR NAME SECONDS
-- Track N takes capture input N (wrapping), monitored, so every plug-in runs
-- on a tone. "engine|RATE|BUFFER", then "load|MEAN|MAX|XRUNS|CPU" over
-- SECONDS: the DSP load's mean and peak in percent, the xruns, and the
-- processor time the DAW took in percent of one core; then the same with the
-- plug-ins deactivated, "off|MEAN|MAX|XRUNS|CPU".
local dir, name, seconds = arg[1], arg[2], tonumber(arg[3] or "10")
-- The engine starts with the session, on sine inputs: restarting it under a
-- loaded session fails now and then. "Unit-Test" names the engine's client
-- (it lets the backend start unconfigured); the driver is "Normal Speed".
local backend = AudioEngine:set_backend("None (Dummy)", "Unit-Test", "")
assert(not backend:isnil(), "no Dummy backend")
assert(AudioEngine:set_device_name("Sine Wave") == 0, "no sine inputs")
assert(load_session(dir, name), "cannot load " .. dir)
print(string.format("engine|%d|%d", backend:sample_rate(), backend:buffer_size()))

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

-- Seconds since boot, to the hundredth.
local function uptime()
  local file = assert(io.open("/proc/uptime"))
  local now = tonumber(file:read("*l"):match("^(%S+)"))
  file:close()
  return now
end

-- The DSP load jumps to a slow cycle's load at once and falls back with a
-- time constant of 5 s: the session's loading and the previous measure
-- linger in it for tens of seconds.
local settle = 20

-- Mean and peak load over SECONDS, the xruns meanwhile, and the processor
-- time of all the DAW's threads over the wall time: the DSP load is wall time
-- in the cycle, so it also counts the cycles other programs' work delays.
local function measure(tag)
  sleep(settle)
  Session:reset_xrun_count()
  local cpu, wall = os.clock(), uptime()
  local period, sum, max, count = 0.25, 0, 0, 0
  for _ = 1, seconds / period do
    sleep(period)
    local load = AudioEngine:get_dsp_load()
    sum, count = sum + load, count + 1
    if load > max then max = load end
  end
  cpu, wall = os.clock() - cpu, uptime() - wall
  print(string.format("%s|%.1f|%.1f|%d|%.1f", tag, sum / count, max, Session:get_xrun_count(),
    100 * cpu / wall))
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
