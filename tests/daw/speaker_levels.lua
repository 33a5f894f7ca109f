-- What the two session layouts send the speakers for the same positions,
-- played side by side in one per-track session headless on the Dummy
-- backend's sine inputs (a tone of its own each), in two runs (routes wired
-- while a session is loaded join its processing only once it is loaded
-- again):
--   ardour7-lua speaker_levels.lua DIR NAME SPEAKERS wire RENDERER_URI
-- adds the bus Rendu with the renderer, input K set where track K's plug-in
-- is; track K and Rendu's input K take the same sine (capture K);
-- the tracks' outputs K are summed on one bus, Rendu's on another;
-- the session is saved.
--   ardour7-lua speaker_levels.lua DIR NAME SPEAKERS measure
-- plays it, each track monitoring its input, and prints the input levels of
-- both sums once settled: "level|Pistes|K|DB", "level|Bus|K|DB".
local dir, name, speakers, mode, uri = arg[1], arg[2], tonumber(arg[3]), arg[4], arg[5]
if mode == "measure" then
  -- The engine starts with the session: on sine inputs from the start, as
  -- restarting it under a loaded session fails now and then.
  assert(not AudioEngine:set_backend("None (Dummy)", "Unit-Test", ""):isnil(), "no Dummy backend")
  assert(AudioEngine:set_device_name("Sine Wave") == 0, "no sine inputs")
end
assert(load_session(dir, name), "cannot load " .. dir)
-- The summing buses' names ("Bus" alone would become "Bus 1").
local sum_of = { Pistes = "Somme pistes", Bus = "Somme rendu" }

local function new_bus(label, inputs, outputs)
  local list = Session:new_audio_route(inputs, outputs, nil, 1, label,
    ARDOUR.PresentationInfo.Flag.AudioBus, ARDOUR.PresentationInfo.max_order)
  assert(list:size() == 1, "no bus " .. label)
  local bus = list:front()
  bus:input():disconnect_all(nil)
  bus:output():disconnect_all(nil)
  bus:set_strict_io(false)
  return bus
end

local function tracks()
  local found = {}
  for r in Session:get_routes():iter() do
    local n = r:name():match("^Piste (%d+)$")
    if n then found[tonumber(n)] = r end
  end
  return found
end

if mode == "wire" then
  local piste = tracks()
  local rendu = new_bus("Rendu", #piste, speakers)
  local plugin = ARDOUR.LuaAPI.new_plugin(Session, uri, ARDOUR.PluginType.LV2, "")
  assert(not plugin:isnil(), "no renderer " .. uri)
  assert(rendu:add_processor_by_index(plugin, 0, nil, true) == 0)
  rendu:panner_shell():set_bypassed(true)
  local sums = { Pistes = new_bus(sum_of.Pistes, speakers, speakers),
    Bus = new_bus(sum_of.Bus, speakers, speakers) }
  for _, sum in pairs(sums) do sum:set_meter_point(ARDOUR.MeterPoint.MeterInput) end
  for k, track in ipairs(piste) do
    for j = 0, 2 do
      local v = ARDOUR.LuaAPI.get_processor_param(track:nth_plugin(0), j, true)
      assert(ARDOUR.LuaAPI.set_processor_param(plugin, 3 * (k - 1) + j, v))
    end
    track:input():disconnect_all(nil)
    local sine = "system:capture_" .. k
    assert(track:input():connect(track:input():audio(0), sine, nil) == 0)
    assert(rendu:input():connect(rendu:input():audio(k - 1), sine, nil) == 0)
    for s = 0, speakers - 1 do
      assert(track:output():connect(track:output():audio(s), sums.Pistes:input():audio(s):name(), nil) == 0)
    end
  end
  for s = 0, speakers - 1 do
    assert(rendu:output():connect(rendu:output():audio(s), sums.Bus:input():audio(s):name(), nil) == 0)
  end
  Session:save_state("", false, false, false, false, false)
  print("wired")
else
  -- Monitoring is not kept in the session: each track plays its input now.
  for _, track in pairs(tracks()) do
    track:to_track():monitoring_control():set_value(ARDOUR.MonitorChoice.MonitorInput,
      PBD.GroupControlDisposition.NoGroup)
  end
  -- The plug-ins' gains glide in, their reverbs fill: let them settle.
  -- Several tones beat: the highest peak over a few seconds, not one moment's.
  sleep(4)
  local meters = {}
  for label, route in pairs(sum_of) do
    meters[label] = Session:route_by_name(route):peak_meter()
    meters[label]:reset_max()
  end
  sleep(3)
  for _, label in ipairs({ "Pistes", "Bus" }) do
    for k = 0, speakers - 1 do
      print(string.format("level|%s|%d|%.3f", label, k + 1,
        meters[label]:meter_level(k, ARDOUR.MeterType.MeterMaxPeak)))
    end
  end
end
io.stdout:flush()
close_session()
