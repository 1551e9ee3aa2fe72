#include "server/store/store.hpp"

#include "server/store/database.hpp"

namespace server {

Store::Store(const std::filesystem::path& folder) : database_(std::make_unique<Database>(folder)) {}

Store::~Store() = default;

void Store::transact(const std::function<void()>& work) {
    SQLite::Transaction transaction = database_->begin();
    work();
    transaction.commit();
}

}  // namespace server
