/*
 * Builds an IdleCatalogue from JSON. FromJson makes an empty catalogue and hands it to a reader,
 * whose first pass creates a named but otherwise default item for each entry, and whose second
 * pass fills the items in, turning names into pointers through the catalogue's own refs. A missing
 * key gets a default, while a value of the wrong type or an unknown name throws out of the whole
 * reading. Register hands FromJson to the resource store under a type name.
 */
#include "idle/inventory/idle_catalogue.h"

#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scenes/resource_store.h"

namespace TovmarGame::IdleSystem {

using nlohmann::json;

// Reads one catalogue in two passes: every definition is made by name
// first, so that the second pass can resolve references in any order.
class CatalogueReader {
 public:
  explicit CatalogueReader(IdleCatalogue& out) : out_(out) {}

  void Read(const json& j) {
    if (!j.is_object()) Refuse(j, {"the catalogue must be an object"});
    // All four lists must exist before the first Fill call: an upgrade's perk may name a producer
    // while a producer's requirement names an upgrade, so no order of filling would do without
    // this pass.
    MakeAll(j, "currencies", out_.currencies_, out_.refs_.availableCurrencies);
    MakeAll(j, "storages", out_.storages_, out_.refs_.availableStorages);
    MakeAll(j, "producers", out_.producers_, out_.refs_.availableProducers);
    MakeAll(j, "upgrades", out_.upgrades_, out_.refs_.availableUpgrades);
    // Entry i belongs to item i, because MakeAll adds exactly one item per entry, in order, or
    // throws.
    ForEach(j, "currencies", [&](const json& e, size_t i) { FillCurrency(e, *out_.currencies_[i]); });
    ForEach(j, "storages", [&](const json& e, size_t i) { FillStorage(e, *out_.storages_[i]); });
    ForEach(j, "producers", [&](const json& e, size_t i) { FillProducer(e, *out_.producers_[i]); });
    ForEach(j, "upgrades", [&](const json& e, size_t i) { FillUpgrade(e, *out_.upgrades_[i]); });
    out_.refs_.producerCostIncrease = Number(j, "producerCostIncrease", 0);
  }

 private:
  // Pieces appended one by one: GCC 12 warns falsely on chains of `+`.
  [[noreturn]] static void Refuse(const json& at, std::initializer_list<std::string_view> why) {
    // Never returns, so the code after a failed check can rely on the value being right. The
    // pieces are joined after the prefix, as in: idle catalogue: "cost" must be an object.
    std::string text = "idle catalogue: ";
    for (std::string_view piece : why) text.append(piece);
    throw json::other_error::create(501, text, &at);
  }

  // Null means the key is absent, and the readers below then use their default. A key that holds a
  // JSON null is found, so it fails the type check instead: leaving out "title" is fine, "title":
  // null is refused.
  static const json* Field(const json& e, const char* key) {
    auto it = e.find(key);
    return it == e.end() ? nullptr : &*it;
  }
  static std::string Text(const json& e, const char* key, std::string fallback = {}) {
    const json* v = Field(e, key);
    if (!v) return fallback;
    if (!v->is_string()) Refuse(*v, {"\"", key, "\" must be a text"});
    return v->get<std::string>();
  }
  static float Number(const json& e, const char* key, float fallback) {
    const json* v = Field(e, key);
    if (!v) return fallback;
    if (!v->is_number() || !std::isfinite(v->get<double>())) Refuse(*v, {"\"", key, "\" must be a number"});
    return v->get<float>();
  }
  static bool Flag(const json& e, const char* key) {
    const json* v = Field(e, key);
    if (!v) return false;
    if (!v->is_boolean()) Refuse(*v, {"\"", key, "\" must be true or false"});
    return v->get<bool>();
  }
  static const json& List(const json& e, const char* key) {
    // Static because the function returns a reference, which has to stay valid after the call.
    static const json kEmpty = json::array();
    const json* v = Field(e, key);
    if (!v) return kEmpty;
    if (!v->is_array()) Refuse(*v, {"\"", key, "\" must be a list"});
    return *v;
  }
  template <class F>
  static void ForEach(const json& j, const char* key, F f) {
    const json& list = List(j, key);
    for (size_t i = 0; i < list.size(); ++i) f(list[i], i);
  }

  template <class T>
  void MakeAll(const json& j, const char* key, std::vector<std::unique_ptr<T>>& owned, std::vector<T*>& refs) {
    ForEach(j, key, [&](const json& e, size_t) {
      if (!e.is_object()) Refuse(e, {"every entry of \"", key, "\" must be an object"});
      auto item = std::make_unique<T>();
      item->name = Text(e, "name");
      if (item->name.empty()) Refuse(e, {"an entry of \"", key, "\" has no name"});
      // Names must be unique within one kind only, since refs holds a single kind: a currency and
      // a storage may share a name.
      for (T* existing : refs)
        if (existing->name == item->name) Refuse(e, {"two entries are named '", item->name, "'"});
      // This raw pointer stays valid while owned grows, because moving a unique_ptr leaves the
      // item itself where it is on the heap.
      refs.push_back(item.get());
      owned.push_back(std::move(item));
    });
  }

  template <class T>
  static T* Resolve(T* found, const json& at, const char* kind, const std::string& name) {
    // Stops at an unknown name, so the four lookups below never hand back null. Callers therefore
    // test for an empty name first when a reference is optional.
    if (!found) Refuse(at, {"no ", kind, " is named '", name, "'"});
    return found;
  }
  Currency* CurrencyNamed(const json& at, const std::string& n) const {
    return Resolve(out_.refs_.FindCurrency(n), at, "currency", n);
  }
  Producer* ProducerNamed(const json& at, const std::string& n) const {
    return Resolve(out_.refs_.FindProducer(n), at, "producer", n);
  }
  Upgrade* UpgradeNamed(const json& at, const std::string& n) const {
    return Resolve(out_.refs_.FindUpgrade(n), at, "upgrade", n);
  }
  Storage* StorageNamed(const json& at, const std::string& n) const {
    return Resolve(out_.refs_.FindStorage(n), at, "storage", n);
  }
  static const Platform::Template* TemplateNamed(const json& at, const std::string& name) {
    // No name means no template, which is allowed; only a name that is given has to exist.
    if (name.empty()) return nullptr;
    const Platform::Template* t = Platform::ResourceStore::Current().FindTemplate(name);
    if (!t) Refuse(at, {"no template is named '", name, "'"});
    return t;
  }

  template <class E>
  static E EnumOf(const json& e, const char* key, std::initializer_list<std::string_view> names) {
    // The names must be listed in the order of the enum's values, because the position found
    // becomes the value: with {"And", "Or"}, both "Or" and 1 give Or. An absent key gives the
    // value 0. With the same list, 2, "Xor" and true all fall through to the refusal at the end.
    const json* v = Field(e, key);
    if (!v) return static_cast<E>(0);
    if (v->is_number_integer()) {
      const int i = v->get<int>();
      if (i >= 0 && i < static_cast<int>(names.size())) return static_cast<E>(i);
    } else if (v->is_string()) {
      int i = 0;
      for (std::string_view n : names) {
        if (n == v->get<std::string>()) return static_cast<E>(i);
        ++i;
      }
    }
    Refuse(*v, {"\"", key, "\" is not a known kind"});
  }

  CurrencyTuple Tuple(const json& e, const char* key) const {
    const json* v = Field(e, key);
    if (!v) return {};
    if (!v->is_object()) Refuse(*v, {"\"", key, "\" must be an object"});
    const std::string name = Text(*v, "currency");
    // An object without a currency is accepted: the currency is null and the amount is still kept.
    return {name.empty() ? nullptr : CurrencyNamed(*v, name), Number(*v, "amount", 0)};
  }

  static void FillItem(const json& e, IdleItem& item) {
    item.title = Text(e, "title", item.name);
    item.sprite.name = Text(e, "sprite");
    if (const json* c = Field(e, "color")) {
      if (!c->is_array() || c->size() < 3 || c->size() > 4) Refuse(*c, {"\"color\" must be [r, g, b] or [r, g, b, a]"});
      // Alpha starts at 1, so [1, 0.5, 0] becomes {1, 0.5, 0, 1}. Without a "color" key the sprite
      // keeps its default white.
      float rgba[4] = {1, 1, 1, 1};
      for (size_t i = 0; i < c->size(); ++i) {
        if (!(*c)[i].is_number()) Refuse(*c, {"\"color\" must hold numbers"});
        rgba[i] = (*c)[i].get<float>();
      }
      item.sprite.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
  }

  Requirement ReadRequirement(const json& e) const {
    if (!e.is_object()) Refuse(e, {"a requirement must be an object"});
    Requirement r;
    // All three targets are read whatever the type says, so a misspelt upgrade name refuses the
    // catalogue even in a requirement of type Currency. When the inventory tests the requirement,
    // it looks only at the target that the type selects.
    r.requirementType = EnumOf<RequirementType>(e, "requirementType", {"Currency", "Producer", "Upgrade"});
    r.unlockAmount = Tuple(e, "unlockAmount");
    if (const json* p = Field(e, "unlockProducer")) {
      if (!p->is_object()) Refuse(*p, {"\"unlockProducer\" must be an object"});
      const std::string name = Text(*p, "producer");
      r.unlockProducer = {name.empty() ? nullptr : ProducerNamed(*p, name),
                          static_cast<int>(Number(*p, "amount", 0))};
    }
    const std::string upgrade = Text(e, "unlockUpgrade");
    r.unlockUpgrade = upgrade.empty() ? nullptr : UpgradeNamed(e, upgrade);
    return r;
  }

  void FillUnlockable(const json& e, UnlockableItem& item) const {
    FillItem(e, item);
    item.isUnlocked = Flag(e, "isUnlocked");
    for (const json& g : List(e, "requirementGroups")) {
      if (!g.is_object()) Refuse(g, {"a requirement group must be an object"});
      RequirementGroup group;
      group.groupOperand = EnumOf<RequirementOperand>(g, "groupOperand", {"And", "Or"});
      for (const json& r : List(g, "requirements")) group.requirements.push_back(ReadRequirement(r));
      // The groups keep their order from the JSON, which matters because IdleInventory::IsUnlocked
      // folds them from left to right.
      item.requirementGroups.push_back(std::move(group));
    }
  }

  static void FillCurrency(const json& e, Currency& c) {
    FillItem(e, c);
    c.resourceItem = TemplateNamed(e, Text(e, "resourceItem"));
  }

  void FillStorage(const json& e, Storage& s) const {
    FillUnlockable(e, s);
    // Read as a float and checked before the cast, so that 2.5 is refused rather than cut to 2.
    const float max = Number(e, "maxStackAmount", 10);
    if (max < 0 || max != std::floor(max)) Refuse(e, {"\"maxStackAmount\" must be a whole number, at least 0"});
    s.maxStackAmount = static_cast<int>(max);
  }

  void FillProducer(const json& e, Producer& p) const {
    FillUnlockable(e, p);
    p.cost = Tuple(e, "cost");
    p.yield = Tuple(e, "yield");
    const std::string storage = Text(e, "storage");
    p.storage = storage.empty() ? nullptr : StorageNamed(e, storage);
    p.perTime = Number(e, "perTime", 1);
    if (p.perTime < 0) Refuse(e, {"\"perTime\" must not be negative"});
    p.prefab = TemplateNamed(e, Text(e, "prefab"));
  }

  void FillUpgrade(const json& e, Upgrade& u) const {
    FillUnlockable(e, u);
    u.cost = Tuple(e, "cost");
    for (const json& k : List(e, "upgradePerks")) {
      if (!k.is_object()) Refuse(k, {"a perk must be an object"});
      UpgradePerk perk;
      perk.type = EnumOf<UpgradeType>(k, "type", {"Currency", "Producer"});
      const std::string producer = Text(k, "targetProducer");
      perk.targetProducer = producer.empty() ? nullptr : ProducerNamed(k, producer);
      const std::string currency = Text(k, "targetCurrency");
      perk.targetCurrency = currency.empty() ? nullptr : CurrencyNamed(k, currency);
      perk.operation = EnumOf<Operation>(k, "operation", {"Add", "Multiply"});
      perk.amount = Number(k, "amount", 0);
      // Order counts here as well, since perks are applied one after another: starting from 3,
      // adding 1 and then doubling gives 8, while doubling first gives 7.
      u.upgradePerks.push_back(perk);
    }
  }

  IdleCatalogue& out_;
};

std::unique_ptr<Platform::SettingsAsset> IdleCatalogue::FromJson(const json& j) {
  auto catalogue = std::make_unique<IdleCatalogue>();
  // The reader only borrows the catalogue and is gone when this statement ends. If it throws, the
  // unique_ptr frees the partly filled catalogue.
  CatalogueReader(*catalogue).Read(j);
  return catalogue;
}

void IdleCatalogue::Register(Platform::ResourceStore& store, std::string typeName) {
  store.RegisterSettingsType(std::move(typeName), FromJson);
}

}  // namespace TovmarGame::IdleSystem
