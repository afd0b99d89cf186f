[Version] 2.0
# MHz S MA R 50
[Number of Ports] 2
[Two-Port Data Order] 21_12
[Number of Frequencies] 2
[Reference] 50 50
[Matrix Format] Full
[Network Data]
100 0.5 0 0.9 0 0.9 0 0.3 10
200 0.1 90 0.9 0 0.9 0 0.2 5
[Noise Data]
100 2 0.4 30 0.1
[End]
