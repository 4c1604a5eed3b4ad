/*
 * Expands content nodes into trees of ObjectPlans without making any object. An entry passes
 * through add, which settles how many plans it gives, and apply, which lays one node over a plan:
 * templates first, then the node's own words, so the later ones win. Plans point to the nodes of
 * their components and fields, so the planner, which keeps substituted copies in madeNodes_, must
 * outlive their use, and the documents must not be redefined meanwhile.
 */
#include "engine/content/object_plan.h"

#include <fmt/format.h>

#include "engine/content/registry.h"
#include "engine/platform/quit_request.h"

namespace engine {
namespace {

constexpr int kMostRepeats = 10'000;

// Touches only what the node mentions, so the rest stays as the template left it. A name with "^"
// is a search for an inherited object and must not rename it.
void applyOwnProperties(const Node& node, ObjectPlan& plan) {
    if (const Node* name = node.find("name"); name && !name->text().starts_with('^')) plan.name = name->text();
    if (const Node* tag = node.find("tag")) plan.tag = detail::isNone(*tag) ? "" : tag->text();
    if (const Node* shown = node.find("shown")) plan.shown = shown->flag();
    if (const Node* at = node.find("at")) plan.at = readValue<Vec3>(*at);
    // A single number is a turn about kUp; a list gives all three angles.
    if (const Node* turn = node.find("turn"))
        plan.turn = turn->isList() ? readValue<Vec3>(*turn) : kUp * turn->number();
    if (const Node* scale = node.find("scale")) {
        plan.scale = readValue<Vec3>(*scale);
        // Two numbers say nothing about z, so [2, 3] becomes 2, 3, 1.
        if (scale->isList() && scale->items().size() == 2) plan.scale.z = 1;
    }
    if (const Node* layer = node.find("layer")) {
        plan.layer = layer->whole();
        if (plan.layer < 0 || plan.layer > 31) layer->reject("expected a layer from 0 to 31");
    }
}

void applyComponent(const Node& node, ObjectPlan& plan) {
    // What follows "#" tells apart several components of one type: "Light#2" looks up the type
    // "Light" and keeps "#2" in its key. Without a mark, the whole key is the type.
    const std::size_t mark = std::min(node.key().find('#'), node.key().size());
    const TypeInfo* type = nullptr;
    detail::loadFor(node, [&] { type = &service<Registry>().named(node.key().substr(0, mark)); });
    if (!type->create) node.reject("this is only a base for other components");

    // Built from the type's own name, so whatever text named accepts for a type leads to the same
    // component.
    const std::string key = type->name + node.key().substr(mark);
    auto component = std::ranges::find(plan.components, key, &ObjectPlan::ComponentPlan::key);
    if (node.isScalar() && node.text() == "remove") {
        if (component == plan.components.end()) node.reject("there is no such component to remove");
        plan.components.erase(component);
        return;
    }
    if (component == plan.components.end()) component = plan.components.insert(component, {key, type});
    // The latest node to mention the component wins, and finishLoading is given this one.
    component->node = &node;
    for (const Node& field : node.entries()) {
        if (field.key() == "enabled") {
            component->enabled = field.flag();
            continue;
        }
        // A later field replaces the earlier one and moves to the end. If the template gives
        // speed: 1 and size: 2 and its user gives speed: 3, the fields are size: 2, then speed: 3.
        std::erase_if(component->fields, [&](const Node* old) { return old->key() == field.key(); });
        component->fields.push_back(&field);
    }
}

/// A plan, as its list and its index there.
struct Found {
    // With the list and the index the caller can erase the plan as well as change it. Null means
    // that nothing was found.
    std::vector<ObjectPlan>* list = nullptr;
    std::size_t index = 0;
};

// Goes depth first and takes the first match, an object before its children. The count limits only
// this outermost list; nested lists are searched whole.
Found findPlan(std::vector<ObjectPlan>& plans, std::size_t count, std::string_view name, bool atAnyDepth) {
    for (std::size_t i = 0; i < count; ++i) {
        if (plans[i].name == name) return {&plans, i};
        if (!atAnyDepth) continue;
        if (const Found found = findPlan(plans[i].children, plans[i].children.size(), name, true); found.list)
            return found;
    }
    return {};
}

std::size_t sizeOf(const ObjectPlan& plan) {
    std::size_t size = 1;
    for (const ObjectPlan& child : plan.children) size += sizeOf(child);
    return size;
}

}  // namespace

ObjectPlan ObjectPlanner::planTemplate(const std::string& path) {
    ObjectPlan plan;
    // No other node asks for this template, so its own document stands in as the user that errors
    // point to.
    applyTemplate(path, content().document(path), nullptr, plan);
    return plan;
}

std::vector<ObjectPlan> ObjectPlanner::planObjects(const Node& list) {
    std::vector<ObjectPlan> plans;
    for (const Node* entry : list.oneOrMany()) add(*entry, plans);
    return plans;
}

// Marks the file as open until close, which is how a template that leads back to itself is caught.
// The result is the kept document itself or, if it has params, a substituted copy in madeNodes_.
// That container must not move its elements as it grows, since references to them are held.
const Node& ObjectPlanner::open(const std::string& path, const Node& user, const Node* arguments) {
    if (openFiles_.contains(path)) user.reject(fmt::format("\"{}\" includes itself", path));
    openFiles_.push_back(path);
    uses_.push_back(&user);

    const Node* document = nullptr;
    detail::loadFor(user, [&] { document = &content().document(path); });
    const Node* parameters = document->find("params");
    if (!parameters) return *document;
    // The file's params are the defaults: size: 1 and tint: red with the argument size: 3 give
    // size: 3 and tint: red.
    return madeNodes_.emplace_back(document->substituted(arguments ? parameters->overlaid(*arguments) : *parameters));
}

void ObjectPlanner::applyTemplate(const std::string& path, const Node& user, const Node* arguments, ObjectPlan& plan) {
    apply(open(path, user, arguments), plan);
    close();
    // Only a plan that is still unnamed takes the file's name: "props/crate" gives "crate". The
    // using node's own name is applied later and replaces it.
    if (plan.name.empty()) plan.name = std::filesystem::path(path).filename();
}

/// Each argument must be a parameter of one of the files.
static void checkArguments(const Node& arguments, const Node* files) {
    if (!files) arguments.reject("there is no template to take these");
    for (const Node& argument : arguments.entries()) {
        // One file that knows the argument is enough, because all files of a use list are given
        // the same arguments.
        const bool known = std::ranges::any_of(files->oneOrMany(), [&](const Node* file) {
            const Node* parameters = content().document(file->text()).find("params");
            return parameters && parameters->find(argument.key());
        });
        if (!known) argument.reject("there is no such parameter");
    }
}

void ObjectPlanner::apply(const Node& node, ObjectPlan& plan, const Node* moreArguments) {
    node.allowOnly({"name", "tag", "layer", "shown", "at", "turn", "scale", "use", "with", "params", "components",
                    "children", "grid", "place", "repeat", "when"});
    const Node* arguments = node.find("with");
    if (moreArguments)
        arguments = arguments ? &madeNodes_.emplace_back(arguments->overlaid(*moreArguments)) : moreArguments;

    if (const Node* use = node.find("use")) {
        for (const Node* path : use->oneOrMany()) applyTemplate(path->text(), *path, arguments, plan);
        if (arguments) checkArguments(*arguments, use);
    }
    applyOwnProperties(node, plan);
    if (const Node* components = node.find("components")) {
        for (const Node& component : components->entries()) applyComponent(component, plan);
    }
    if (const Node* children = node.find("children")) applyChildren(*children, plan.children);
    if (const Node* grid = node.find("grid")) addGrid(*grid, plan.children);
}

void ObjectPlanner::applyChildren(const Node& list, std::vector<ObjectPlan>& children) {
    // Only children that came from a template can be matched by a plain name. Two new entries of
    // the same name therefore stay two objects, and the second does not change the first.
    std::size_t inherited = children.size();
    for (const Node* entry : list.oneOrMany()) {
        if (!chosen(*entry)) continue;
        // An entry with place or repeat makes new objects, so its name is never used to look up an
        // inherited one.
        const Node* name = entry->find("place") || entry->find("repeat") ? nullptr : entry->find("name");
        const bool atAnyDepth = name && name->text().starts_with('^');
        const Node* remove = entry->find("remove");
        const Found old = name ? findPlan(children, atAnyDepth ? children.size() : inherited,
                                          std::string_view(name->text()).substr(atAnyDepth), atAnyDepth)
                               : Found();
        if (!old.list) {
            if (atAnyDepth || remove) entry->reject("the template has no such object");
            add(*entry, children);
        } else if (!remove) {
            apply(*entry, (*old.list)[old.index]);
        } else if (remove->flag()) {
            // Erasing an inherited child moves the new ones down by one, so the border moves too.
            // A removal deeper in the tree leaves this list alone.
            if (old.list == &children && old.index < inherited) --inherited;
            old.list->erase(old.list->begin() + old.index);
        }
    }
}

bool ObjectPlanner::chosen(const Node& entry) const {
    const Node* conditions = entry.find("when");
    // All keys must match, each by any one of its values: level: [1, 2] with mode: hard needs
    // level 1 or 2, and hard. An undeclared key is an error when it is reached, not a mismatch.
    return !conditions || std::ranges::all_of(conditions->entries(), [&](const Node& condition) {
        const auto key = keys_.find(condition.key());
        if (key == keys_.end()) condition.reject("the scene declares no such key");
        return std::ranges::any_of(condition.oneOrMany(),
                                   [&](const Node* value) { return value->text() == key->second; });
    });
}

void ObjectPlanner::add(const Node& entry, std::vector<ObjectPlan>& into) {
    if (!chosen(entry)) return;
    if (entry.find("include")) return addIncluded(entry, into);

    const std::size_t first = into.size();
    if (entry.find("place")) {
        addPlacements(entry, into);
    } else {
        if (const Node* arguments = entry.find("with"); arguments && !entry.find("use"))
            checkArguments(*arguments, nullptr);
        // Counted before it is built, so runaway nesting stops at the limit instead of first
        // filling memory.
        count(1, entry);
        apply(entry, into.emplace_back());
    }

    const Node* repeat = entry.find("repeat");
    if (!repeat) return;
    repeat->allowOnly({"count", "step"});
    const int copies = repeat->at("count").whole();
    if (copies < 1 || copies > kMostRepeats) repeat->reject(fmt::format("expected a count from 1 to {}", kMostRepeats));
    const Vec3 step = readValue<Vec3>(repeat->at("step"));
    // Fixed before copying, since the list grows meanwhile. Everything this entry made is
    // repeated, including all its placements.
    const std::size_t end = into.size();
    std::size_t copied = 0;
    for (std::size_t i = first; i < end; ++i) copied += sizeOf(into[i]);
    // Two placements with one child each make 4 objects; a count of 3 adds 8 more.
    count(copied * (copies - 1), *repeat);
    for (int copy = 1; copy < copies; ++copy) {
        // A step of [2, 0, 0] with a count of 3 puts the objects at 0, 2 and 4 along x from where
        // they were.
        for (std::size_t i = first; i < end; ++i)
            into.emplace_back(ObjectPlan(into[i])).at += step * static_cast<float>(copy);
    }
}

void ObjectPlanner::count(std::size_t objects, const Node& where) {
    // Planning comes through here again and again, so a quit request is noticed during a long
    // expansion.
    if (quitRequested()) throw LoadAbandoned();
    // The sum runs over the planner's whole life, and a plan that is removed later still counts.
    planned_ += objects;
    if (planned_ <= kMostObjects) return;

    // Every use of a file that is still open multiplies what it holds. The first of them is in the file loaded.
    const std::string problem =
        fmt::format("this makes more than {} objects, far more than a scene can hold", kMostObjects);
    // With no file open, the entry itself is the place to change. Otherwise the error names the
    // outermost use and lists the inner ones up to the entry.
    if (uses_.empty()) where.reject(problem);
    List<std::string> through;
    for (std::size_t i = 1; i < uses_.size(); ++i) through.push_back(uses_[i]->place());
    through.push_back(where.place());
    uses_.front()->reject(fmt::format("{} (through {})", problem, fmt::join(through, ", ")));
}

void ObjectPlanner::addIncluded(const Node& entry, std::vector<ObjectPlan>& into) {
    entry.allowOnly({"include", "with", "when"});
    const Node& path = entry.at("include");
    const Node* arguments = entry.find("with");
    const Node& document = open(path.text(), path, arguments);
    if (arguments) checkArguments(*arguments, &path);
    document.allowOnly({"params", "objects"});
    // The included objects join the list that the entry stands in; the include makes no object of
    // its own.
    for (const Node* included : document.at("objects").oneOrMany()) add(*included, into);
    close();
}

void ObjectPlanner::addPlacements(const Node& entry, std::vector<ObjectPlan>& into) {
    for (const Node& placement : entry.at("place").items()) {
        count(1, placement);
        ObjectPlan& plan = into.emplace_back();
        // The entry is expanded anew for each placement, because each may bring its own arguments
        // to the templates.
        apply(entry, plan, placement.isMap() ? placement.find("with") : nullptr);
        if (placement.isMap()) {
            // Laid over the finished entry, so a placement can change any property. Its with has
            // already been passed on above.
            apply(placement, plan);
        } else {
            plan.at = readValue<Vec3>(placement);
        }
    }
}

void ObjectPlanner::addGrid(const Node& grid, std::vector<ObjectPlan>& into) {
    grid.allowOnly({"cell", "rows", "legend"});
    const Vec2 cell = readValue<Vec2>(grid.at("cell"));
    const std::vector<Node>& rows = grid.at("rows").items();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string& marks = rows[row].text();
        if (marks.size() != rows[0].text().size()) rows[row].reject("expected a row as long as the first");
        for (std::size_t column = 0; column < marks.size(); ++column) {
            // A mark is one byte, so a legend key can match only if it is a single ASCII
            // character.
            const std::string mark(1, marks[column]);
            const Node* meaning = grid.at("legend").find(mark);
            // A dot or a space is an empty cell unless the legend gives it a meaning.
            if (!meaning && mark != "." && mark != " ") rows[row].reject(fmt::format("the legend has no \"{}\"", mark));
            if (!meaning) continue;

            // Centres the grid on its parent, with the first row at the largest z. With 3 columns,
            // 2 rows and cells of 2 by 2, the first mark lies at x = (0 - 1) * 2 = -2 and z = (0.5
            // - 0) * 2 = 1.
            const Vec3 centre((column - (marks.size() - 1) / 2.0) * cell.x, 0,
                              ((rows.size() - 1) / 2.0 - row) * cell.y);
            // Planned anew for each cell; the meaning's own position is kept as an offset from the
            // cell's centre.
            for (ObjectPlan& plan : planObjects(*meaning)) into.emplace_back(std::move(plan)).at += centre;
        }
    }
}

}  // namespace engine
