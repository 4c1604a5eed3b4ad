/*
 * Turns the rules of the physics document into two tables of bit masks, one mask per layer for
 * blocking and one for noticing. Every use begins with all layers meeting, then applies the common
 * rules in order and those of the variant after them, so a later rule overrides an earlier one. A
 * LayerVariant switches the shared LayerRules when it is created, and goes back to the common
 * rules when it is destroyed.
 */
#include "engine/physics/layer_rules.h"

#include "engine/content/description.h"
#include "engine/physics/casts.h"

namespace engine {
namespace {

const Node& rulesFile() {
    return content().document("physics");
}

int readLayer(const Node& node) {
    const int layer = node.whole();
    if (layer < 0 || layer >= kLayerCount) node.reject("expected a layer from 0 to 31");
    return layer;
}

int readMask(const Node& node) {
    if (node.isScalar() && node.text() == "all") return kAllLayers;
    int mask = 0;
    for (const Node* item : node.oneOrMany()) mask |= layerBit(readLayer(*item));
    return mask;
}

/// Sets whether `layer` meets the layers of `others`, both ways round.
void relate(std::array<int, kLayerCount>& masks, int layer, int others, bool meet) {
    const auto set = [meet](int& mask, int bits) { mask = meet ? mask | bits : mask & ~bits; };
    set(masks[layer], others);
    // The other layers' masks change too, which keeps the tables symmetric: a query gives the same
    // answer from either side of a pair.
    for (int other = 0; other < kLayerCount; ++other) {
        if (others & layerBit(other)) set(masks[other], layerBit(layer));
    }
}

}  // namespace

void LayerRules::use(const std::string& variant) {
    blocking_.fill(kAllLayers);
    noticing_.fill(kAllLayers);
    rulesFile().allowOnly({"rules", "variants"});
    apply(rulesFile().at("rules"));
    if (!variant.empty()) apply(rulesFile().at("variants").at(variant));
}

void LayerRules::apply(const Node& rules) {
    for (const Node& rule : rules.items()) {
        rule.allowOnly({"layer", "blocks", "passes", "ignores"});
        const int layer = readLayer(rule.at("layer"));
        for (const Node& verb : rule.entries()) {
            if (verb.key() == "layer") continue;
            // The verb sets both tables: "blocks" turns both on, "ignores" turns both off, and
            // "passes" stops the blocking but leaves the noticing on.
            relate(blocking_, layer, readMask(verb), verb.key() == "blocks");
            relate(noticing_, layer, readMask(verb), verb.key() != "ignores");
        }
    }
}

void LayerVariant::describe(Description<LayerVariant>& d) {
    SETTINGS(d, name);
    d.expects("the name of a variant in physics.yaml",
              [](const LayerVariant& variant) { return rulesFile().at("variants").find(variant.name) != nullptr; });
}

void LayerVariant::onCreate() {
    service<LayerRules>().use(name);
}

void LayerVariant::onDestroy() {
    service<LayerRules>().use("");
}

}  // namespace engine
