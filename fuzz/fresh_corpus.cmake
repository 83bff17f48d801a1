# Replaces TO/corpus by a copy of the seed corpus in FROM, and makes room for crash artifacts.
file(REMOVE_RECURSE ${TO}/corpus)
file(COPY ${FROM}/ DESTINATION ${TO}/corpus)
file(MAKE_DIRECTORY ${TO}/artifacts)
