#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/fault.h"

namespace engine {

/// The list of settings and game state: a vector that counts in `int` and faults on a bad index.
/// For objects that come and go while their list is being walked, see ObjectList.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;

    typename Base::reference operator[](long long index) { return Base::operator[](checked(index)); }
    typename Base::const_reference operator[](long long index) const { return Base::operator[](checked(index)); }
    typename Base::reference front() { return (*this)[0]; }
    typename Base::const_reference front() const { return (*this)[0]; }
    typename Base::reference back() { return (*this)[count() - 1]; }
    typename Base::const_reference back() const { return (*this)[count() - 1]; }

    int count() const { return static_cast<int>(this->size()); }
    bool contains(const T& item) const { return std::ranges::find(*this, item) != this->end(); }

    void removeAt(int index) { this->erase(this->begin() + checked(index)); }
    /// Removes the first equal entry, if there is one.
    void remove(const T& item) {
        if (auto found = std::ranges::find(*this, item); found != this->end()) this->erase(found);
    }

private:
    std::size_t checked(long long index) const {
        if (index < 0 || index >= count()) indexFault(index, this->size());
        return static_cast<std::size_t>(index);
    }
};

}  // namespace engine
