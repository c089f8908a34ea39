/*
 * Gives mouse buttons and a few keys values free of any window system's codes.
 */
#pragma once

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum class Key { Space, Enter, Escape, Tab, F4, Other };
