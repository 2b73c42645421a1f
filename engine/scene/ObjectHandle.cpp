/*
 * Copies the object's slot reference and shares its scene's table; a null or destroyed object
 * gives an empty handle.
 */
#include "engine/scene/ObjectHandle.h"

#include "engine/scene/Scene.h"

namespace eng {

ObjectHandle::ObjectHandle(const GameObject* obj) {
    if (!obj || obj->destroyed()) return;
    m_table = obj->scene()->Handles();
    m_ref = obj->m_ref;
}

}  // namespace eng
