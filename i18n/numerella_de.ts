<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AchItem</name>
    <message>
        <source>Secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep playing to learn more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AchPanel</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secrets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Achievements</name>
    <message>
        <source>Jungle Frog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Jungle Pyramid floor 1 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungle Macaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Jungle Pyramid floor 2 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungle Capybara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Jungle Pyramid floor 3 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungle Monkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Jungle Pyramid floor 4 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungle Tapir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Jungle Pyramid floor 5 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungle Crocodile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Jungle Pyramid floor 6 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungle Cougar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Jungle Pyramid floor 7 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungle Tiger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Jungle Pyramid floor 8 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Jungle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Advanced Jungle Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Jungle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ultra Jungle Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyper Jungle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Hyper Jungle Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme Jungle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Extreme Jungle Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean Crab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ocean Pyramid floor 1 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean Lobster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ocean Pyramid floor 2 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean Octopus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ocean Pyramid floor 3 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean Turtle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ocean Pyramid floor 4 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean Seal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ocean Pyramid floor 5 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean Dolphin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ocean Pyramid floor 6 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean Shark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ocean Pyramid floor 7 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean Whale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ocean Pyramid floor 8 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Ocean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Advanced Ocean Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Ocean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ultra Ocean Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyper Ocean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Hyper Ocean Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme Ocean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Extreme Ocean Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Chinchilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Mountain Pyramid floor 1 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Eagle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Mountain Pyramid floor 2 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Deer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Mountain Pyramid floor 3 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Panda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Mountain Pyramid floor 4 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Wolf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Mountain Pyramid floor 5 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Cougar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Mountain Pyramid floor 6 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Leopard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Mountain Pyramid floor 7 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Bear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Mountain Pyramid floor 8 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Mountain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Advanced Mountain Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Mountain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ultra Mountain Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyper Mountain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Hyper Mountain Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme Mountain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Extreme Mountain Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desert Gecko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Desert Pyramid floor 1 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desert Hawk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Desert Pyramid floor 2 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desert Armadillo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Desert Pyramid floor 3 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desert Ostrich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Desert Pyramid floor 4 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desert Kangaroo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Desert Pyramid floor 5 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desert Camel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Desert Pyramid floor 6 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desert Elephant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Desert Pyramid floor 7 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desert Lion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Desert Pyramid floor 8 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Desert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Advanced Desert Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Desert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ultra Desert Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyper Desert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Hyper Desert Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme Desert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Extreme Desert Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arctic Rabbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Arctic Pyramid floor 1 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arctic Otter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Arctic Pyramid floor 2 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arctic Fox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Arctic Pyramid floor 3 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arctic Wolverine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Arctic Pyramid floor 4 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arctic Reindeer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Arctic Pyramid floor 5 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arctic Moose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Arctic Pyramid floor 6 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arctic Shark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Arctic Pyramid floor 7 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arctic Walrus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Arctic Pyramid floor 8 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Arctic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Advanced Arctic Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Arctic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ultra Arctic Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyper Arctic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Hyper Arctic Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme Arctic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Extreme Arctic Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volcano Firefly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Volcano Pyramid floor 1 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volcano Lizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Volcano Pyramid floor 2 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volcano Dwarf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Volcano Pyramid floor 3 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volcano Golem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Volcano Pyramid floor 4 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volcano Salamander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Volcano Pyramid floor 5 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volcano Phoenix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Volcano Pyramid floor 6 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volcano Giant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Volcano Pyramid floor 7 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volcano Dragon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Volcano Pyramid floor 8 puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Volcano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Advanced Volcano Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Volcano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Ultra Volcano Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyper Volcano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Hyper Volcano Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme Volcano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an Extreme Volcano Pyramid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apprentice Solver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a gentle Sudoku puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capable Solver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete an easy Sudoku puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talented Solver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a medium Sudoku puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adept Solver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a hard Sudoku puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Solver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a master Sudoku puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Few Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete 5 Sudoku puzzles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete 10 Sudoku puzzles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete 20 Sudoku puzzles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Many Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete 50 Sudoku puzzles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerous Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete 100 Sudoku puzzles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multitude Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete 200 Sudoku puzzles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete 500 Sudoku puzzles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete 1000 Sudoku puzzles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speedy Hare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Sudoku puzzle in 20 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speedy Falcon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Sudoku puzzle in 10 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speedy Antelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Sudoku puzzle in 5 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speedy Gazelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Sudoku puzzle in 3 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speedy Jaguar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a Sudoku puzzle in 2 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a star by completing a daily Sudoku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 5 stars by completing daily Sudokus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Cluster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 10 stars by completing daily Sudokus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Nova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 20 stars by completing daily Sudokus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Quasar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 50 stars by completing daily Sudokus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Cosmos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 100 stars by completing daily Sudokus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Universe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 150 stars by completing daily Sudokus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Multiverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 250 stars by completing daily Sudokus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter and save a valid custom Sudoku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a saved custom Sudoku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Solver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a saved custom Sudoku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide Seeker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a hint point to get a hint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Seeker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Sudoku solver to solve a puzzle #.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mystery Seeker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Sudoku solver to solve entered puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdBadge</name>
    <message>
        <source>Ad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdFullScreenFrame</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdManager</name>
    <message>
        <source>No advert is currently available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdViewController</name>
    <message>
        <source>From the makers of Numerella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tip from Numerella</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomMenu</name>
    <message>
        <source>CUSTOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUDOKU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type In a Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play by Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomMenuController</name>
    <message>
        <source>Continue with current
puzzle #%1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the unique reference of
the puzzle you wish to play.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyMenu</name>
    <message>
        <source>DAILY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUDOKU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyReward</name>
    <message>
        <source>Daily
Reward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Reward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyRewardController</name>
    <message>
        <source>Won a solve ticket!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won a hint point!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won %1 hint points!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Watch a complete advert
to get second spin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advert skipped and not watched</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyStats</name>
    <message>
        <source>No stars yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyStatsController</name>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last solved
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogKey</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayNames</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arctic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullScreenAdController</name>
    <message>
        <source>Reward earned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward in %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameManagerController</name>
    <message>
        <source>&lt;b&gt;Enjoying Numerella?&lt;/b&gt;
A rating on Google Play helps other players find it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpItem</name>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HouseAds</name>
    <message>
        <source>Try the daily puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five new puzzles every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five fresh puzzles every day, one for each level and the same for every player. Solve one for a star and a spin of the reward wheel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kakuro Kingdom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossword sums for number lovers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill every run of cells to its total. Hundreds of hand-graded kakuro puzzles from the makers of Numerella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the Sudoku Pyramids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six towers, one brick at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build six towers brick by brick. Every brick is a puzzle, and every level of a tower is a little harder than the last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nonogram Nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint hidden pictures with logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shade the cells the number clues ask for and watch a picture appear. Calm, clever puzzles that never need a guess.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stuck? Ask for a hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assist shows where to look next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assist first marks the cell to look at, then explains why, and only then reveals the digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Killer Cages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku with sums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic sudoku rules, and every dashed cage adds up to its number. From gentle to fiendish, from the makers of Numerella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make your own puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in any puzzle and play it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in a puzzle from a newspaper or a friend: the game checks as you type that it has exactly one solution.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyGrid</name>
    <message>
        <source>Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeaderPanel</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaderboards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PUZZLES SOLVED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAILY AND PYRAMIDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climb the leaderboards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Google Play Games to post your solved puzzles, daily stars and pyramids, and see how you rank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeaderPanelController</name>
    <message>
        <source>Failed to sign in to
Google Play Game Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyramids built</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyramid blocks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalLeaderboard</name>
    <message>
        <source>GAME SERVICES · THIS DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your best on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No score yet: solve a puzzle to get on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalLeaderboardController</name>
    <message>
        <source>Leaderboards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gentle puzzles solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy puzzles solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium puzzles solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard puzzles solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master puzzles solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily puzzles solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyramids built</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyramid blocks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenuController</name>
    <message>
        <source>You start with %1 hint points
and %2 solver tickets. Complete
the daily Sudokus for more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxController</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModeMenuBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoreGames</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kakuro Kingdom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossword sums: fill every run of cells to its total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nonogram Nights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint hidden pictures from the number clues, cell by cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Killer Cages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku with sums: every dashed cage adds up to its number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberInput</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberInputController</name>
    <message>
        <source>Last viewed was #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most 9 digits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PauseButton</name>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlainMenu</name>
    <message>
        <source>RANDOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUDOKU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlainMenuController</name>
    <message>
        <source>End current puzzle #%1
and start a new puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlainStats</name>
    <message>
        <source>Gentle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Sudoku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivacyController</name>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game uses third-party software that may collect and use the personal data described below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personalized Adverts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For personalized adverts, mobile identifiers along with previously collected or historical data are used to determine or influence the advert selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Analytics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Analytics collects gameplay and device data to improve the game by providing analytics, diagnostic, and usage information to developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If game services are enabled, then the win information will be recorded against the user to show the win in the leaderboards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third-Party Services Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further Information:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock stands still.
Tap the play button to go on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PuzzleController</name>
    <message>
        <source>The puzzle currently has no valid solutions. There must be an mistake somewhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle has been solved.
Do you want to start a new puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to clear the whole puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations.

Puzzle successfully solved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to do
another custom puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to do
another daily puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to do
another pyramid puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to do
another gentle puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to do
another easy puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to do
another medium puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to do
another hard puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to do
another master puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to do
another puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle has been solved,
so no hints are necessary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle has conflicting numbers which need removing before you can get hints.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to spend
another Hint Point to
know what to look for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to spend
one more Hint Point to
reveal the number?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to spend
a Hint Point for a hint
of where to look?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no hint points left.

Watch a complete advert
to earn %1 hint points?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no hint points left.

In about %1 you can watch an advert for points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advert skipped and not watched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 more Hint Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no solve tickets.
Daily Sudokus can give
solve tickets as rewards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to
spend a solve ticket?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only do that for a puzzle with a single solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number of the custom puzzle you wish to overwrite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite exist custom puzzle %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SagaMenu</name>
    <message>
        <source>SUDOKU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PYRAMIDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SagaStats</name>
    <message>
        <source>Sudoku Pyramids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SagaTower</name>
    <message>
        <source>Previous level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SagaTowerController</name>
    <message>
        <source>%1
Pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratuations, you have completed the %1.

You have earned %2 hint points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to start
the %1 %2?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-handed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight clashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight row, column, box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight same digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide finished digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear notes automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotInput</name>
    <message>
        <source>Slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotRow</name>
    <message>
        <source>Saved Puzzles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SocialAPI</name>
    <message>
        <source>You need to be signed in
to access the leaderboards.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolveMenuController</name>
    <message>
        <source>Enter the unique reference of
the puzzle you wish to solve.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolverMenu</name>
    <message>
        <source>SUDOKU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOLVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type In a Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve by Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolbarBody</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolbarController</name>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>SUDOKU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Sudoku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Sudoku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku Pyramids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Sudoku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku Solver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopMenuController</name>
    <message>
        <source>Do you want to exit
Numerella?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YesterdayMenu</name>
    <message>
        <source>Gentle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YESTERDAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Daily
…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YesterdayMenuController</name>
    <message>
        <source>%1 Daily was
puzzle #%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
