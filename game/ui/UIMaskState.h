#pragma once
// A pooled dimming mask: free, or behind an open window.
enum class UIMaskState { None = 0, Use = 1 };
