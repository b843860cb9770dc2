// The scenes as data. Builders for the splash and game scenes land here.
namespace Content {}
