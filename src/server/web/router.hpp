// Finds the handler of a request by its path and method.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "server/net/http.hpp"

namespace server {

class Router {
public:
    // A top-level folder, as "/graph/", also takes every path below it that has no handler of its own.
    void add(Method method, const std::string& path, Handler handler);

    // For a reply that never changes.
    void addFixed(Method method, const std::string& path, Response response);

    // Lets requests to the path carry more than the body that most carry.
    void allowBody(const std::string& path, std::size_t bytes) { bodies_[path] = bytes; }
    std::size_t bodyLimit(std::string path, std::size_t otherwise) const;

    void route(Request request, const Respond& respond) const;

private:
    using Handlers = std::map<Method, Handler>;

    const Handlers& handlersOf(const std::string& path) const;

    std::unordered_map<std::string, Handlers> routes_;
    std::unordered_map<std::string, std::size_t> bodies_;
};

}  // namespace server
