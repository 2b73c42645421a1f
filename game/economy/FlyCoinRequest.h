#pragma once
// A reward sent as ShowFlyCoin: [type, start position, icon count, amount (0 if absent),
// force (cash only: may pass the vault's capacity)].
#include <glm/glm.hpp>

#include "core/SendValue.h"
#include "refdata/CurrencyType.h"

struct FlyCoinRequest {
    CurrencyType type = CurrencyType::Cash;
    glm::vec3 start{0.0f};
    int count = 0;
    double amount = 0.0;
    bool force = false;

    static FlyCoinRequest FromPayload(const Payload& p) {
        FlyCoinRequest r;
        if (!p.empty()) r.type = p[0].AsEnum<CurrencyType>();
        if (p.size() > 1) r.start = p[1].AsVec3();
        if (p.size() > 2) r.count = p[2].AsInt();
        if (p.size() > 3) r.amount = p[3].AsDouble();
        if (p.size() > 4) r.force = r.type == CurrencyType::Cash && p[4].AsBool();
        return r;
    }
};
