/*
 * Loads a recipe from content and wraps it as a sound with its length worked out once.
 */
#include "engine/audio/sound.h"

#include "engine/audio/recipe.h"
#include "engine/content/description.h"

namespace engine {

std::shared_ptr<Sound> Sound::load(const std::string& path) {
    return std::make_shared<Sound>(std::make_shared<Recipe>(readValue<Recipe>(content().document(path))));
}

// The length is read from the member, as the parameter has been moved from; recipe_ must therefore
// stay declared before length_.
Sound::Sound(std::shared_ptr<const Recipe> recipe) : recipe_(std::move(recipe)), length_(recipe_->length()) {}

}  // namespace engine
