#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fault.h"

namespace engine {

/// Content that cannot be loaded. The text starts with the file and the line.
class ContentError : public Fault {
public:
    using Fault::Fault;
};

/// A piece of a YAML file that knows where it was written. Asking for the wrong shape is a ContentError.
class Node {
public:
    enum class Kind { Nothing, Scalar, List, Map };

    /// `file` is only the name that errors give.
    static Node parse(const std::string& yaml, const std::string& file);

    bool isNothing() const { return kind_ == Kind::Nothing; }
    bool isScalar() const { return kind_ == Kind::Scalar; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    const std::string& text() const;
    bool flag() const;
    int whole() const;
    float number() const;

    const std::vector<Node>& items() const;
    /// The items of a list, or this node alone: for places where one needs no brackets.
    std::vector<const Node*> oneOrMany() const;
    /// A map's values in file order; each knows its key. An empty node counts as an empty map.
    const std::vector<Node>& entries() const;
    const std::string& key() const { return key_; }
    const Node* find(std::string_view key) const;
    const Node& at(std::string_view key) const;
    /// Rejects every other key of this map.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// A scalar that reports this node's place.
    Node withText(std::string text) const;
    /// A copy in which `$name` and `${name}` stand for the entries of the map `arguments`.
    Node substituted(const Node& arguments) const;
    /// A copy of this map with the entries of `other` put in.
    Node overlaid(const Node& other) const;

    /// A short text that is the same for nodes that say the same.
    std::string fingerprint() const;

    /// "file:line".
    std::string place() const;
    [[noreturn]] void reject(const std::string& problem) const;

private:
    friend class NodeReader;

    void substitute(const Node& arguments);
    void noteGiven(const std::string& name, const Node& argument);
    void spell(std::string& into) const;

    Kind kind_ = Kind::Nothing;
    int line_ = 0;
    std::shared_ptr<const std::string> file_;
    std::string key_;
    std::string text_;
    std::vector<Node> children_;
    /// Where the parameters that were put into this text came from, since its own place is in the template.
    std::shared_ptr<const std::string> given_;
};

}  // namespace engine
