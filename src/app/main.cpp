#include <cstdio>
int main() { std::puts("rootstock"); return 0; }
