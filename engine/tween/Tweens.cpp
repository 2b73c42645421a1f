/*
 * Builds tweens for values and scene objects and plays groups of them as a Sequence. The helpers
 * wrap getters and setters, or a capture and an apply lambda, in a tween and add it to the
 * TweenManager; object tweens also carry the object's alive token. State that capture must pass to
 * apply, such as a start rotation or shake offsets, lives in shared pointers held by both lambdas.
 * A Sequence takes its children away from the manager and positions them itself through Goto.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/base/Guard.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace eng {

Sequence& Sequence::Append(TweenPtr t) {
    if (!t) return *this;
    Engine::Get().System<TweenManager>().Detach(t);
    // Join starts its tween here. After appending 1 s and 2 s tweens, m_lastStart is 1 and the
    // duration 3; joining a 4 s tween starts it at 1 and stretches the duration to 5.
    m_lastStart = m_duration;
    // The duration is read first because t is null once it has been moved into the item.
    const float duration = t->Duration();
    m_items.push_back({m_duration, std::move(t), nullptr});
    m_duration += duration;
    return *this;
}

Sequence& Sequence::Join(TweenPtr t) {
    if (!t) return *this;
    Engine::Get().System<TweenManager>().Detach(t);
    const float duration = t->Duration();
    m_items.push_back({m_lastStart, std::move(t), nullptr});
    m_duration = std::max(m_duration, m_lastStart + duration);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A negative gap counts as zero. m_lastStart stays as it was, so a Join after the gap still
    // starts with the tween appended before it.
    m_duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> cb) {
    m_items.push_back({m_duration, nullptr, std::move(cb)});
    return *this;
}

void Sequence::Capture() {
    for (auto& i : m_items)
        i.fired = false;
}

void Sequence::Apply(float eased) {
    // Sequences run linearly; their children carry the eases.
    const float now = eased * m_duration;
    for (auto& i : m_items) {
        // Items are in the order added, not sorted by start, since Join can go back in time; the
        // loop must therefore skip an item and go on rather than stop.
        if (now < i.start) continue;
        if (i.tween) {
            // A child past its end still gets Goto, which clamps it to its final value. If two
            // started children write the same property, the one added later wins.
            i.tween->Goto(now - i.start);
        } else if (!i.fired) {
            i.fired = true;
            if (i.callback) Guard::Run("sequence callback", i.callback);
        }
    }
}

namespace tw {
namespace {

template <typename T>
TweenPtr AddValue(std::function<T()> get, std::function<void(const T&)> set, T end, float d) {
    return Engine::Get().System<TweenManager>().Add(
        std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, d));
}

TweenPtr OnObject(GameObject* obj, const TweenPtr& t) {
    // The tween's lambdas hold a raw object pointer. The token lets Advance end the tween before
    // it calls them on a destroyed object.
    if (obj) t->SetTarget(obj, obj->AliveToken());
    return Engine::Get().System<TweenManager>().Add(t);
}

}  // namespace

TweenPtr To(std::function<float()> get, std::function<void(const float&)> set, float end,
            float duration) {
    return AddValue<float>(std::move(get), std::move(set), end, duration);
}
TweenPtr To(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
            glm::vec3 end, float duration) {
    return AddValue<glm::vec3>(std::move(get), std::move(set), end, duration);
}
TweenPtr To(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
            glm::vec4 end, float duration) {
    return AddValue<glm::vec4>(std::move(get), std::move(set), end, duration);
}

TweenPtr Progress(std::function<void(float)> apply, float duration) {
    return Engine::Get().System<TweenManager>().Add(
        std::make_shared<ProgressTween>(nullptr, std::move(apply), duration));
}

TweenPtr DelayedCall(float seconds, std::function<void()> cb) {
    // With nothing to capture or apply, the tween serves as a clock whose completion is the call.
    // A negative time is clamped to zero by the Tween constructor, so the call comes on the next
    // update.
    auto t = std::make_shared<ProgressTween>(nullptr, nullptr, seconds);
    t->SetEase(Ease::Linear).OnComplete(std::move(cb));
    return Engine::Get().System<TweenManager>().Add(t);
}

TweenPtr DOMove(GameObject* obj, glm::vec3 end, float d) {
    auto t = std::make_shared<ValueTween<glm::vec3>>(
        [obj] { return obj->position(); }, [obj](const glm::vec3& v) { obj->SetPosition(v); }, end,
        d);
    return OnObject(obj, t);
}

TweenPtr DOLocalMove(GameObject* obj, glm::vec3 end, float d) {
    auto t = std::make_shared<ValueTween<glm::vec3>>(
        [obj] { return obj->localPosition(); },
        [obj](const glm::vec3& v) { obj->SetLocalPosition(v); }, end, d);
    return OnObject(obj, t);
}

glm::vec3 PathPoint(const std::vector<glm::vec3>& p, float t, PathType type) {
    if (p.empty()) return glm::vec3(0.0f);
    if (p.size() == 1) return p[0];
    t = std::clamp(t, 0.0f, 1.0f);
    const size_t segs = p.size() - 1;
    // Each segment gets an equal share of t, whatever its length. With 5 points, t = 0.6 gives f =
    // 2.4: segment 2, 0.4 of the way along.
    const float f = t * static_cast<float>(segs);
    // At t = 1, f equals segs, which would start a segment at the last point; the cap gives the
    // final segment with u = 1 instead.
    const size_t i = std::min(segs - 1, static_cast<size_t>(f));
    const float u = f - static_cast<float>(i);
    if (type == PathType::Linear) return glm::mix(p[i], p[i + 1], u);
    const glm::vec3& p1 = p[i];
    const glm::vec3& p2 = p[i + 1];
    // The end segments lack an outer neighbour, so one is made by extending the segment in a
    // straight line: p1 = 0 and p2 = 2 give p0 = -2.
    const glm::vec3 p0 = i == 0 ? p1 + (p1 - p2) : p[i - 1];
    const glm::vec3 p3 = i + 2 < p.size() ? p[i + 2] : p2 + (p2 - p1);
    const float u2 = u * u, u3 = u2 * u;
    // Catmull-Rom blend: u = 0 yields p1 and u = 1 yields p2, so the curve passes through the
    // given points and joins up between segments.
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

TweenPtr DOPath(GameObject* obj, std::vector<glm::vec3> points, float d, PathType type) {
    auto pts = std::make_shared<std::vector<glm::vec3>>(std::move(points));
    auto full = std::make_shared<std::vector<glm::vec3>>();
    // The path is built at capture, so it begins where the object stands after any delay. The
    // given points stay untouched in pts; if there are none, the path is that one position and the
    // object stays put.
    auto t = std::make_shared<ProgressTween>(
        [obj, pts, full] {
            *full = *pts;
            full->insert(full->begin(), obj->position());
        },
        [obj, full, type](float e) { obj->SetPosition(PathPoint(*full, e, type)); }, d);
    t->SetEase(Ease::Linear);
    return OnObject(obj, t);
}

TweenPtr DOScale(GameObject* obj, glm::vec3 end, float d) {
    auto t = std::make_shared<ValueTween<glm::vec3>>(
        [obj] { return obj->localScale(); }, [obj](const glm::vec3& v) { obj->SetLocalScale(v); },
        end, d);
    return OnObject(obj, t);
}

TweenPtr DOScale(GameObject* obj, float end, float d) {
    return DOScale(obj, glm::vec3(end), d);
}

namespace {
TweenPtr RotateTween(GameObject* obj, glm::vec3 euler, float d, bool local) {
    auto from = std::make_shared<glm::quat>();
    const glm::quat to = EulerToQuat(euler);
    auto t = std::make_shared<ProgressTween>(
        [obj, from, local] { *from = local ? obj->localRotation() : obj->rotation(); },
        [obj, from, to, local](float e) {
            // Slerp takes the shorter arc, so a target three quarters of a turn ahead is reached
            // by turning a quarter back.
            const glm::quat q = glm::slerp(*from, to, e);
            if (local)
                obj->SetLocalRotation(q);
            else
                obj->SetRotation(q);
        },
        d);
    return OnObject(obj, t);
}
}  // namespace

TweenPtr DORotate(GameObject* obj, glm::vec3 e, float d) {
    return RotateTween(obj, e, d, false);
}
TweenPtr DOLocalRotate(GameObject* obj, glm::vec3 e, float d) {
    return RotateTween(obj, e, d, true);
}

TweenPtr DOShakePosition(GameObject* obj, float d, glm::vec3 strength, int vibrato, unsigned seed) {
    auto origin = std::make_shared<glm::vec3>();
    auto offsets = std::make_shared<std::vector<glm::vec3>>();
    // vibrato counts offsets per second: 10 over 0.5 s gives 5. At least one is kept for very
    // short shakes.
    const int n = std::max(1, static_cast<int>(std::ceil(static_cast<float>(vibrato) * d)));
    auto t = std::make_shared<ProgressTween>(
        [obj, origin, offsets, n, strength, seed] {
            *origin = obj->localPosition();
            // Seeding at capture makes the same seed and settings give the same shake.
            std::mt19937 rng(seed);
            std::uniform_real_distribution<float> u(-1.0f, 1.0f);
            offsets->clear();
            // Zero offsets at both ends make the shake leave from the origin and return exactly to
            // it.
            offsets->push_back(glm::vec3(0.0f));
            for (int i = 0; i < n; ++i) {
                // Later offsets shrink evenly: for n = 5 the factors are 1, 0.8, 0.6, 0.4 and 0.2.
                const float fall = 1.0f - static_cast<float>(i) / static_cast<float>(n);
                offsets->push_back(glm::vec3(u(rng), u(rng), u(rng)) * strength * fall);
            }
            offsets->push_back(glm::vec3(0.0f));
        },
        [obj, origin, offsets](float e) {
            obj->SetLocalPosition(*origin + PathPoint(*offsets, e, PathType::Linear));
        },
        d);
    t->SetEase(Ease::Linear);
    return OnObject(obj, t);
}

TweenPtr DOShakeScale(GameObject* obj, float d, float strength, int vibrato) {
    auto origin = std::make_shared<glm::vec3>();
    auto t = std::make_shared<ProgressTween>(
        [obj, origin] { *origin = obj->localScale(); },
        [obj, origin, strength, vibrato](float e) {
            // The sine passes through vibrato half waves, so 10 means five full swings. Strength
            // is relative to the captured scale: 0.2 allows at most a fifth more or less.
            const float wave = std::sin(e * 3.14159265f * static_cast<float>(vibrato));
            obj->SetLocalScale(*origin * (1.0f + strength * wave * (1.0f - e)));
        },
        d);
    t->SetEase(Ease::Linear);
    return OnObject(obj, t);
}

TweenPtr DOPunchScale(GameObject* obj, glm::vec3 punch, float d, int vibrato) {
    auto origin = std::make_shared<glm::vec3>();
    auto t = std::make_shared<ProgressTween>(
        [obj, origin] { *origin = obj->localScale(); },
        [obj, origin, punch, vibrato](float e) {
            // The extra 0.5 halves the swings compared with DOShakeScale: a vibrato of 8 makes two
            // full waves. The punch is added to the scale, not multiplied by it.
            const float wave = std::sin(e * 3.14159265f * static_cast<float>(vibrato) * 0.5f);
            // The fade brings the scale back even when the wave does not end on zero: with vibrato
            // 1 the sine is 1 at the end, but 1 - e is 0.
            obj->SetLocalScale(*origin + punch * wave * (1.0f - e));
        },
        d);
    t->SetEase(Ease::Linear);
    return OnObject(obj, t);
}

std::shared_ptr<Sequence> NewSequence() {
    auto s = std::make_shared<Sequence>();
    // Apply reads eased progress as a share of the total time, so the default OutQuad would warp
    // the timing of the children.
    s->SetEase(Ease::Linear);
    // The sequence is added while empty, so fill it before the manager's next update: with a zero
    // duration it would complete there.
    Engine::Get().System<TweenManager>().Add(s);
    return s;
}

int Kill(const GameObject* obj, bool complete) {
    return Engine::Get().System<TweenManager>().KillTarget(obj, complete);
}

}  // namespace tw
}  // namespace eng
