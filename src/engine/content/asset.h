#pragma once

#include <string>

#include "engine/scene/ref.h"

namespace engine {

/// A field that names something shared and unchanging in the content folder: a sprite, a sound, a model. It stays
/// loaded for the whole run. Content writes its path without the extension, or `none`.
///
/// A T is either a described or self-reading record, read from `<path>.yaml` or written in place, or has
/// `static std::shared_ptr<T> load(const std::string& path)`.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(const T* asset, const std::string* path) : asset_(asset), path_(path) {}

    explicit operator bool() const { return asset_ != nullptr; }
    const T* orNull() const { return asset_; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!asset_) emptyRefFault(typeid(T));
        return *asset_;
    }
    std::string path() const { return path_ ? *path_ : "none"; }
    bool operator==(const Asset&) const = default;

private:
    const T* asset_ = nullptr;
    const std::string* path_ = nullptr;
};

}  // namespace engine
