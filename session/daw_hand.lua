ardour {
  ["type"]    = "EditorHook",
  name        = "orvilo : main du pupitre",
  description = "Lets the console's hand hold the X, Y, Z lanes of the tracks' plug-ins, as a plug-in's own window does: a move made while stopped stays, a drag during a roll is written only while it is held. Installed by orvilo-session.",
}

-- The console writes what its hand holds to a file (orvilo-session gives its
-- path as "hand"): a line "rendu STRIP" (0: a plug-in per track), then per
-- track "TRACK HELD X Y Z COUNT", COUNT growing at each position it sends.
-- The DAW reads it ten times a second and touches the lanes, which no
-- message of its surfaces can do.
function signals ()
  local s = LuaSignal.Set ()
  s:add ({ [LuaSignal.LuaTimerDS] = true })
  return s
end

function factory (params)
  local hand = params and params["hand"] or ""
  local seen = {}    -- per track: the COUNT last acted on
  local touched = {} -- per track: its lanes are touched here
  local primed = false -- what the file held when the session opened is old news

  local function route_named (name)
    local route = Session:route_by_name (name)
    if route:isnil () then return nil end
    return route
  end

  -- Track N's X, Y, Z controls: its own plug-in's first three, or the
  -- renderer bus's 3N-2 to 3N.
  local function controls (track, rendu)
    local route, first
    if rendu > 0 then
      route, first = route_named ("Rendu"), 3 * (track - 1)
    else
      route, first = route_named ("Piste " .. track), 0
    end
    if not route then return nil end
    local processor = route:nth_plugin (0)
    if processor:isnil () then return nil end
    local insert = processor:to_insert ()
    local found = {}
    for k = 0, 2 do
      local port = insert:plugin (0):nth_parameter (first + k, true)
      local c = insert:to_automatable ():automation_control (
        Evoral.Parameter (ARDOUR.AutomationType.PluginAutomation, 0, port), false)
      if c:isnil () then return nil end
      found[#found + 1] = c
    end
    return found
  end

  local function now ()
    return Temporal.timepos_t (Session:transport_sample ())
  end

  local function touch (cs, on)
    for _, c in ipairs (cs) do
      if on then c:start_touch (now ()) else c:stop_touch (now ()) end
    end
  end

  -- The session command leaves the lanes off (Manual), so that without this
  -- window what the console sets stays; here they go to Latch, each starting
  -- where its control stands, before anything rolls. Once per strip.
  local latched = {}
  local function latch_lanes ()
    local tracks = 0
    for route in Session:get_routes ():iter () do
      if route:name ():match ("^Piste %d+$") then tracks = tracks + 1 end
    end
    for route in Session:get_routes ():iter () do
      local name = route:name ()
      local track = tonumber (name:match ("^Piste (%d+)$"))
      if not latched[name] and (track or name == "Rendu") then
        local lanes = {}
        if track then
          lanes = controls (track, 0) or {}
        else
          for k = 1, tracks do
            for _, c in ipairs (controls (k, 1) or {}) do lanes[#lanes + 1] = c end
          end
        end
        for _, c in ipairs (lanes) do
          if c:automation_state () == ARDOUR.AutoState.Off then
            local empty = true
            for _ in c:alist ():events ():iter () do empty = false break end
            if empty then
              c:alist ():add (Temporal.timepos_t (0), c:get_value (), false, false)
            end
            c:set_automation_state (ARDOUR.AutoState.Latch)
          end
        end
        latched[name] = true
      end
    end
  end

  -- A Latch lane keeps writing until the transport stops, whatever lets it
  -- go: in Touch for the moment of the release, it ends where the hand did.
  local relatch = {} -- per track: lanes to put back in Latch
  local function release (track, cs, rolling)
    for _, c in ipairs (cs) do
      if rolling then c:set_automation_state (ARDOUR.AutoState.Touch) end
      c:stop_touch (now ())
    end
    if rolling then relatch[track] = cs end
  end

  local function set (cs, values)
    for k, c in ipairs (cs) do
      c:set_value (values[k], PBD.GroupControlDisposition.NoGroup)
    end
  end

  return function (signal, ref, ...)
    if signal ~= LuaSignal.LuaTimerDS or hand == "" then return end
    local file = io.open (hand, "r")
    if not file then return end
    local rendu = 0
    local lines = {}
    for line in file:lines () do
      local r = line:match ("^rendu (%d+)$")
      if r then rendu = tonumber (r) else lines[#lines + 1] = line end
    end
    file:close ()
    local rolling = Session:transport_rolling ()
    for track, cs in pairs (relatch) do
      for _, c in ipairs (cs) do c:set_automation_state (ARDOUR.AutoState.Latch) end
      relatch[track] = nil
    end
    if not rolling then latch_lanes () end
    if not primed then
      for _, line in ipairs (lines) do
        local t, n = line:match ("^(%d+) [01] %S+ %S+ %S+ (%d+)$")
        if t then seen[tonumber (t)] = tonumber (n) end
      end
      primed = true
      return
    end
    for _, line in ipairs (lines) do
      local t, h, x, y, z, n = line:match ("^(%d+) ([01]) (%S+) (%S+) (%S+) (%d+)$")
      local track, count = tonumber (t), tonumber (n)
      local values = { tonumber (x), tonumber (y), tonumber (z) }
      local cs = track and values[1] and values[2] and values[3] and controls (track, rendu)
      if cs then
        local held, moved = h == "1", count ~= seen[track]
        local manual = cs[1]:automation_state () == ARDOUR.AutoState.Off
        if held and not touched[track] and not manual then
          -- Rolling, the console's own messages write the lanes from here on.
          touch (cs, true)
          touched[track] = true
        end
        -- Stopped, a touched lane keeps what is set at the playhead.
        if moved and not rolling and not manual then
          if not touched[track] then touch (cs, true) end
          set (cs, values)
          touched[track] = true
        end
        if not held and (touched[track] or (moved and rolling)) then
          release (track, cs, rolling)
          touched[track] = false
        end
        seen[track] = count
      end
    end
  end
end
