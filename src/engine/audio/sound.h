#pragma once

#include <memory>
#include <string>

namespace engine {

struct Recipe;

/// An effect or a tune, as an Asset. It is only a recipe until a sound device needs its samples.
class Sound {
public:
    static std::shared_ptr<Sound> load(const std::string& path);
    explicit Sound(std::shared_ptr<const Recipe> recipe);

    const Recipe& recipe() const { return *recipe_; }
    float length() const { return length_; }  ///< Seconds.

private:
    std::shared_ptr<const Recipe> recipe_;
    float length_;
};

}  // namespace engine
