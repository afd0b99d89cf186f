/* The floor of reading measurement files in a batch: each file named on the command line is read whole
 * with fread, and 10^(x/20) of each of its samples (the dataCount single-precision values after the
 * 436-byte headers) is computed and summed, so the work cannot be left out. One line per file, like
 * lumo-cli info. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

enum { headersSize = 436, countOffset = 434, largestFile = 1 << 20 };

static unsigned char bytes[largestFile];

int main(int argc, char **argv)
{
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        FILE *file = fopen(argv[i], "rb");
        if (!file) {
            fprintf(stderr, "%s: cannot open\n", argv[i]);
            status = 1;
            continue;
        }
        const size_t got = fread(bytes, 1, sizeof bytes, file);
        fclose(file);
        if (got < headersSize) {
            fprintf(stderr, "%s: too short\n", argv[i]);
            status = 1;
            continue;
        }
        const size_t count = (size_t)bytes[countOffset] | (size_t)bytes[countOffset + 1] << 8;
        if (got < headersSize + 4 * count) {
            fprintf(stderr, "%s: too short\n", argv[i]);
            status = 1;
            continue;
        }
        double sum = 0;
        for (size_t k = 0; k < count; ++k) {
            float x;
            memcpy(&x, bytes + headersSize + 4 * k, sizeof x);
            sum += pow(10.0, (double)x / 20.0);
        }
        printf("{\"file\":\"%s\",\"count\":%zu,\"sum\":%.17g}\n", argv[i], count, sum);
    }
    return status;
}
