// Keeps the support library non-empty until its doubles arrive.
namespace {}
