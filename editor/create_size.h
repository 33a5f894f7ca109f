#pragma once
// The editor window's size and its table slider's travel: the window's
// controls and the model's start values both read them.

// The editor window at start-up: the drawing's units, whatever its size.
constexpr unsigned createWidth = 1050;
constexpr unsigned createHeight = 846;

// The table's slider: its thumb's x range and height, and its top with the
// first row shown.
constexpr int sliderX0 = 1001, sliderX1 = 1015;
constexpr float sliderHeight = 40;
constexpr float sliderMin = 554;
