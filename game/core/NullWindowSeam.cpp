/*
 * Supplies the fallback window manager, which opens and closes nothing.
 */
#include "core/NullWindowSeam.h"

std::unique_ptr<IWindowSeam> IWindowSeam::MakeNull() {
    return std::make_unique<NullWindowSeam>();
}

void NullWindowSeam::CloseGroupWindow(int) {
    m_log.Skipped("close window group");
}

void NullWindowSeam::OpenWindow(const std::string& className) {
    // The class name is part of the logged text, so each distinct window gets its own entry.
    m_log.Skipped("open window " + className);
}

// Callers must be ready for a null layer.
eng::GameObject* NullWindowSeam::NormalLayer() {
    m_log.Skipped("normal layer");
    return nullptr;
}
