#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "core/data/CollectionVariable.h"

/// A list in an asset, which reports the items added and removed.
template <class T>
class ListVariable : public CollectionVariable<std::vector<T>, T> {
public:
    using Predicate = std::function<bool(const T&)>;

    /// Throws std::logic_error at its next step once the list has been changed under it.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const ListVariable& owner)
            : owner(&owner), items(owner.GetValue()), size(items->size()), editCount(owner.editCount) {}

        T operator*() const { return items->at(index); }

        Iterator& operator++() {
            if (items->size() != size || owner->editCount != editCount) {
                throw std::logic_error("The list was changed while it was being walked");
            }
            ++index;
            return *this;
        }
        void operator++(int) { ++*this; }

        bool operator==(std::default_sentinel_t) const { return index >= size; }

    private:
        Engine::Ref<ListVariable> owner;
        std::shared_ptr<const std::vector<T>> items;
        size_t size = 0;
        unsigned editCount = 0;
        size_t index = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    int Count() const override { return static_cast<int>(this->GetValue()->size()); }

    virtual void Add(T item) {
        Edit()->push_back(item);
        this->onItemAdded.Invoke(item);
    }

    virtual void AddRange(std::vector<T> items) {
        for (const T& item : items) {
            Add(item);
        }
    }

    /// Removes the first item equal to it, and returns whether there was one.
    virtual bool Remove(T item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }

    /// An index outside the list does nothing.
    virtual void RemoveAt(int index) {
        if (index < 0 || index >= Count()) {
            return;
        }
        const auto items = Edit();
        const T item = (*items)[index];
        items->erase(items->begin() + index);
        this->onItemRemoved.Invoke(item);
    }

    void Clear() override {
        Edit()->clear();
        this->onItemCleared.Invoke();
    }

    virtual bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when no item equals it.
    virtual int IndexOf(const T& item) const {
        const auto items = this->GetValue();
        const auto found =
            std::ranges::find_if(*items, [&item](const T& other) { return DefaultEquals(other, item); });
        return found == items->end() ? -1 : static_cast<int>(found - items->begin());
    }

    // These three give T's default when nothing matches.
    virtual T Find(const Predicate& predicate) const { return FirstMatchIn(*this, predicate); }
    virtual T FirstOrDefault(const Predicate& predicate) const { return Find(predicate); }
    virtual T FindLast(const Predicate& predicate) const {
        return FirstMatchIn(GetItemsAlloc() | std::views::reverse, predicate);
    }

    /// The items that match at the time the result is walked.
    auto Where(Predicate predicate) const { return std::views::filter(*this, std::move(predicate)); }

    /// A copy, so the list may be changed while it is walked.
    virtual std::vector<T> GetItemsAlloc() const { return *this->GetValue(); }

    // These two throw std::out_of_range for an index outside the list. Set tells nobody.
    const T operator[](int index) const { return this->GetValue()->at(index); }
    virtual void Set(int index, T item) { Edit()->at(index) = std::move(item); }

private:
    template <class Items>
    static T FirstMatchIn(const Items& items, const Predicate& predicate) {
        for (const T& item : items) {
            if (predicate(item)) {
                return item;
            }
        }
        return T{};
    }

    std::shared_ptr<std::vector<T>> Edit() {
        ++editCount;
        return this->GetValue();
    }

    unsigned editCount = 0;
};
