#pragma once
// Rows of one table by key, iterated in the order the table lists them.
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

template <typename K, typename T>
class RefMap {
  public:
    using Item = std::pair<K, std::unique_ptr<T>>;
    using const_iterator = typename std::vector<Item>::const_iterator;

    const T* Find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : m_items[it->second].second.get();
    }
    bool Contains(const K& key) const { return m_index.count(key) != 0; }

    // A repeated key replaces the earlier row and keeps its place.
    void Set(const K& key, std::unique_ptr<T> row) {
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            m_items[it->second].second = std::move(row);
            return;
        }
        m_index.emplace(key, m_items.size());
        m_items.emplace_back(key, std::move(row));
    }

    void clear() {
        m_items.clear();
        m_index.clear();
    }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    // The row listed last (the shop table's last row sets the shop count).
    const T* Back() const { return m_items.empty() ? nullptr : m_items.back().second.get(); }
    // Row number i in table order.
    const T* At(size_t i) const { return i < m_items.size() ? m_items[i].second.get() : nullptr; }

  private:
    std::vector<Item> m_items;
    std::unordered_map<K, size_t> m_index;
};
