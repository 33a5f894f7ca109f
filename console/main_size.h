#pragma once
// The main window's size and frame: the layout, the controls and the model's
// start values all read them.

// The main window's size at start-up.
constexpr unsigned mainWidth = 810;
constexpr unsigned mainHeight = 846;

// The main window's frame: the tool bar along the top, over the views, and the
// dividers between the views.
constexpr int toolBarHeight = 28;
constexpr int dividerWidth = 10;
constexpr unsigned heightRef = 838; // the views' reference height, not the window's 846

// Where the dividers' left and top edges fall for a window's width and height:
// V = W / 2 - 5, H = Hw / 2 + 9.
constexpr long dividerLeft(long width) {
    return width / 2 - dividerWidth / 2;
}
constexpr long dividerTop(long height) {
    constexpr long belowMiddle = 9;
    return height / 2 + belowMiddle;
}
