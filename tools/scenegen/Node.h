#pragma once
// One object of a template being generated: name, placement, components and children, written
// out as the engine's template JSON (defaults left out, numbers rounded to millimetres).
#include <nlohmann/json.hpp>

#include <list>
#include <string>

struct V3 {
    double x = 0, y = 0, z = 0;
};

class Node {
  public:
    explicit Node(std::string name) : m_name(std::move(name)) {}

    Node& At(V3 p) {
        m_pos = p;
        return *this;
    }
    Node& Rot(V3 r) {
        m_rot = r;
        return *this;
    }
    Node& Scale(V3 s) {
        m_scale = s;
        return *this;
    }
    Node& Layer(std::string layer) {
        m_layer = std::move(layer);
        return *this;
    }
    Node& Active(bool a) {
        m_active = a;
        return *this;
    }
    Node& Comp(nlohmann::json c) {
        m_components.push_back(std::move(c));
        return *this;
    }
    // A MeshRenderer with a flat colour ("#RRGGBB" or "#RRGGBBAA").
    Node& Mesh(const std::string& mesh, const std::string& color, bool unlit = false);

    // A new empty child; references stay valid as more children are added.
    Node& Add(std::string name);
    // A child that only draws: a mesh at a placement.
    Node& Shape(std::string name, const std::string& mesh, V3 pos, V3 scale,
                const std::string& color, V3 rot = {});
    Node* Find(const std::string& path);

    const std::string& name() const { return m_name; }
    nlohmann::json ToJson() const;

  private:
    std::string m_name;
    V3 m_pos{}, m_rot{}, m_scale{1, 1, 1};
    std::string m_layer;
    bool m_active = true;
    nlohmann::json m_components = nlohmann::json::array();
    std::list<Node> m_children;
};

// Rounded to millimetres, so the files stay short and stable.
nlohmann::json Vec(V3 v);
