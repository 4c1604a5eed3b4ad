/*
 * Turns YAML text into a tree of Nodes that remember file and line, then reads, checks and
 * rewrites such trees. NodeReader converts the parser's tree under size limits, and the typed
 * getters report a wrong shape through reject, which throws a ContentError. The rewriting methods
 * work on copies and leave their source as it was; copies share only the file name and the note on
 * given parameters.
 */
#include "engine/content/node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/text.h"

namespace engine {

/// Turns the parser's tree into ours.
class NodeReader {
public:
    explicit NodeReader(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

    Node read(const YAML::Node& source, int line, int depth) {
        Node node;
        node.file_ = file_;
        // The parser counts lines from 0. A null takes the line passed in by its parent, which for
        // a map's value is the line of its key.
        node.line_ = source.IsNull() ? line : source.Mark().line + 1;
        // An alias can name its own ancestor, or double a tree again and again.
        if (depth > kDeepest || ++count_ > kMostNodes) node.reject("this is nested too deeply or repeats too much");

        if (source.IsScalar()) {
            node.kind_ = Node::Kind::Scalar;
            node.text_ = source.Scalar();
        } else if (source.IsSequence()) {
            node.kind_ = Node::Kind::List;
            for (const YAML::Node& item : source) node.children_.push_back(read(item, node.line_, depth + 1));
        } else if (source.IsMap()) {
            node.kind_ = Node::Kind::Map;
            for (const auto& entry : source) {
                // Reading the key as a node gives it a line for errors, and text rejects a key
                // that is a list, a map or null.
                const Node key = read(entry.first, node.line_, depth + 1);
                if (node.find(key.text())) key.reject(fmt::format("\"{}\" is given twice", key.text()));
                node.children_.push_back(read(entry.second, key.line_, depth + 1));
                node.children_.back().key_ = key.text();
            }
        }
        // Waits until all entries are read, so this map's own entries win wherever "<<" stands
        // among them.
        if (node.isMap() && node.find("<<")) return merged(std::move(node));
        return node;
    }

private:
    /// `<<: *anchor` brings in the entries of that map which this one lacks.
    static Node merged(Node node) {
        // A copy, since erasing the "<<" entry would destroy the node that this refers to. With a:
        // 1 and b: 2 in the base and b: 3 here, the result is b: 3, then a: 1.
        const Node base = node.at("<<");
        std::erase_if(node.children_, [](const Node& entry) { return entry.key_ == "<<"; });
        for (const Node& entry : base.entries()) {
            if (!node.find(entry.key_)) node.children_.push_back(entry);
        }
        return node;
    }

    static constexpr int kDeepest = 100;
    static constexpr int kMostNodes = 200'000;

    std::shared_ptr<const std::string> file_;
    int count_ = 0;
};

Node Node::parse(const std::string& yaml, const std::string& file) {
    // The parser takes any bytes, and a label would show them as boxes.
    if (const auto line = lineNotInUtf8(yaml))
        throw ContentError(fmt::format("{}:{}: expected UTF-8 text", file, *line));
    try {
        return NodeReader(file).read(YAML::Load(yaml), 1, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

std::string Node::place() const {
    return fmt::format("{}:{}", file_ ? *file_ : "?", line_);
}

// Builds for example: menu.yaml:12: scale: expected a number, found "big". The origins of
// substituted parameters follow in brackets.
void Node::reject(const std::string& problem) const {
    throw ContentError(fmt::format("{}: {}{}{}", place(), key_.empty() ? "" : key_ + ": ", problem,
                                   given_ ? fmt::format(" ({})", *given_) : ""));
}

const std::string& Node::text() const {
    if (!isScalar()) reject("expected a single value");
    return text_;
}

bool Node::flag() const {
    if (const auto value = parseBool(text())) return *value;
    reject(fmt::format("expected true or false, found \"{}\"", text_));
}

int Node::whole() const {
    if (const auto value = parseInt(text())) return *value;
    reject(fmt::format("expected a whole number, found \"{}\"", text_));
}

float Node::number() const {
    if (const auto value = parseFloat(text())) return *value;
    reject(fmt::format("expected a number, found \"{}\"", text_));
}

const std::vector<Node>& Node::items() const {
    if (!isList()) reject("expected a list");
    return children_;
}

// Nothing gives no items, and a map counts as one item. The pointers lead into this node, so they
// last only while it lives unchanged.
std::vector<const Node*> Node::oneOrMany() const {
    if (!isList() && !isNothing()) return {this};
    std::vector<const Node*> all;
    for (const Node& item : children_) all.push_back(&item);
    return all;
}

const std::vector<Node>& Node::entries() const {
    if (!isMap() && !isNothing()) reject("expected keys with values");
    return children_;
}

// Gives null for a missing key and for an empty node, but rejects a scalar or a list, which has no
// keys to search.
const Node* Node::find(std::string_view key) const {
    const auto found = std::ranges::find(entries(), key, &Node::key_);
    return found == children_.end() ? nullptr : &*found;
}

const Node& Node::at(std::string_view key) const {
    if (const Node* found = find(key)) return *found;
    reject(fmt::format("expected \"{}\"", key));
}

void Node::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : entries()) {
        if (std::ranges::find(keys, entry.key_) == keys.end()) {
            entry.reject(fmt::format("expected one of {}", fmt::join(keys, ", ")));
        }
    }
}

// Copies the whole node first to keep its key, line, file and note on given parameters.
Node Node::withText(std::string text) const {
    Node scalar = *this;
    scalar.kind_ = Kind::Scalar;
    scalar.children_.clear();
    scalar.text_ = std::move(text);
    return scalar;
}

Node Node::overlaid(const Node& other) const {
    Node merged = *this;
    // An empty node may be overlaid too and has to become a map. {a: 1, b: 2} overlaid with {b: 3,
    // c: 4} gives a: 1, b: 3, c: 4; an entry is replaced whole, not merged with the old one.
    merged.kind_ = Kind::Map;
    for (const Node& entry : other.entries()) {
        std::erase_if(merged.children_, [&](const Node& old) { return old.key_ == entry.key_; });
        merged.children_.push_back(entry);
    }
    return merged;
}

Node Node::substituted(const Node& arguments) const {
    Node copy = *this;
    copy.substitute(arguments);
    return copy;
}

void Node::substitute(const Node& arguments) {
    // Children go first, so a subtree put in below is not searched for "$" again.
    for (Node& child : children_) child.substitute(arguments);
    if (!isScalar() || text_.find('$') == std::string::npos) return;

    // A text that is nothing but "$size" becomes the argument itself, which may be a list or a
    // map, and takes over its place for errors. A name that is no parameter leaves the text as it
    // stands, while "${size}" fails this lookup and is handled below.
    if (const Node* whole = text_.starts_with('$') ? arguments.find(text_.substr(1)) : nullptr) {
        std::string key = std::move(key_);
        *this = *whole;
        key_ = std::move(key);
        return;
    }
    for (auto open = text_.find("${"); open != std::string::npos; open = text_.find("${", open)) {
        const std::size_t close = text_.find('}', open);
        if (close == std::string::npos) reject("expected \"}\" after \"${\"");
        const std::string name = text_.substr(open + 2, close - open - 2);
        const Node* argument = arguments.find(name);
        if (!argument) reject(fmt::format("there is no parameter \"{}\"", name));
        noteGiven(name, *argument);
        text_.replace(open, close - open + 1, argument->text());
        // Skips what was put in, so an argument that itself contains "${" cannot loop. In "x${n}y"
        // with n as 10, open is 1 and close is 4; the text becomes "x10y" and the search goes on
        // from 3.
        open += argument->text().size();
    }
}

void Node::noteGiven(const std::string& name, const Node& argument) {
    // A default from the template's own file needs no note. An argument that already carries one
    // passes it on, so through nested templates the error still names the place where the value
    // was first written.
    if (argument.file_ == file_ && !argument.given_) return;
    const std::string given = argument.given_
                                  ? *argument.given_
                                  : fmt::format("{}: {}, given at {}", name, argument.text(), argument.place());
    given_ = std::make_shared<const std::string>(given_ ? *given_ + "; " + given : given);
}

std::string Node::fingerprint() const {
    std::string all;
    for (const Node& child : children_) child.spell(all);
    // Only the children are spelled, so neither this node's key nor any line number counts. The
    // length beside the hash makes it less likely that two different contents share a text.
    return fmt::format("(written in place: {:x}/{})", std::hash<std::string>()(all), all.size());
}

void Node::spell(std::string& into) const {
    // The control bytes mark where key, text and children end; without them the key "ab" with the
    // text "c" would spell the same as "a" with "bc".
    into.append(key_).append(1, '\1').append(text_).append(1, isList() ? '\2' : '\3');
    for (const Node& child : children_) child.spell(into);
    into += '\4';
}

}  // namespace engine
