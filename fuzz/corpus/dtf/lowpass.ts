@€([Version] 2.0
# Hz S RI
[Number of Ports] 1
[Number of Frequencies] 3
[Begin Information]
x
[End Information]
[Network Data]
1e6 0.5 0
2e6 0.4 0.1
3e6 0.3 0.2
[End]
