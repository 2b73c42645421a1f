#pragma once
// The canvas a window lives on, bottom to top.
enum class WindowType { Normal = 0, Modal = 1, Tips = 2, System = 3 };
