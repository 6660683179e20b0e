#include <cstdio>

int main() {
    std::puts("The game is being built.");
    return 0;
}
