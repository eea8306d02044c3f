<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>AchItem</name>
        <message>
            <source>Secret</source>
            <translation>Geheim</translation>
        </message>
        <message>
            <source>Keep playing to learn more</source>
            <translation>Spiel weiter, um mehr zu erfahren</translation>
        </message>
    </context>
    <context>
        <name>AchPanel</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Achievements</source>
            <translation>Erfolge</translation>
        </message>
        <message>
            <source>Earned</source>
            <translation>Erreicht</translation>
        </message>
        <message>
            <source>Secrets</source>
            <translation>Geheim</translation>
        </message>
    </context>
    <context>
        <name>Achievements</name>
        <message>
            <source>Jungle Frog</source>
            <translation>Urwald-Frosch</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 1 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 1 der Urwaldpyramide.</translation>
        </message>
        <message>
            <source>Jungle Macaw</source>
            <translation>Urwald-Ara</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 2 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 2 der Urwaldpyramide.</translation>
        </message>
        <message>
            <source>Jungle Capybara</source>
            <translation>Urwald-Capybara</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 3 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 3 der Urwaldpyramide.</translation>
        </message>
        <message>
            <source>Jungle Monkey</source>
            <translation>Urwald-Affe</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 4 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 4 der Urwaldpyramide.</translation>
        </message>
        <message>
            <source>Jungle Tapir</source>
            <translation>Urwald-Tapir</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 5 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 5 der Urwaldpyramide.</translation>
        </message>
        <message>
            <source>Jungle Crocodile</source>
            <translation>Urwald-Krokodil</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 6 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 6 der Urwaldpyramide.</translation>
        </message>
        <message>
            <source>Jungle Cougar</source>
            <translation>Urwald-Puma</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 7 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 7 der Urwaldpyramide.</translation>
        </message>
        <message>
            <source>Jungle Tiger</source>
            <translation>Urwald-Tiger</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 8 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 8 der Urwaldpyramide.</translation>
        </message>
        <message>
            <source>Advanced Jungle</source>
            <translation>Urwald Fortgeschritten</translation>
        </message>
        <message>
            <source>Complete an Advanced Jungle Pyramid.</source>
            <translation>Vollende die Urwaldpyramide Fortgeschritten.</translation>
        </message>
        <message>
            <source>Ultra Jungle</source>
            <translation>Urwald Ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Jungle Pyramid.</source>
            <translation>Vollende die Urwaldpyramide Ultra.</translation>
        </message>
        <message>
            <source>Hyper Jungle</source>
            <translation>Urwald Hyper</translation>
        </message>
        <message>
            <source>Complete a Hyper Jungle Pyramid.</source>
            <translation>Vollende die Urwaldpyramide Hyper.</translation>
        </message>
        <message>
            <source>Extreme Jungle</source>
            <translation>Urwald Extrem</translation>
        </message>
        <message>
            <source>Complete an Extreme Jungle Pyramid.</source>
            <translation>Vollende die Urwaldpyramide Extrem.</translation>
        </message>
        <message>
            <source>Ocean Crab</source>
            <translation>Ozean-Krabbe</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 1 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 1 der Ozeanpyramide.</translation>
        </message>
        <message>
            <source>Ocean Lobster</source>
            <translation>Ozean-Hummer</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 2 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 2 der Ozeanpyramide.</translation>
        </message>
        <message>
            <source>Ocean Octopus</source>
            <translation>Ozean-Krake</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 3 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 3 der Ozeanpyramide.</translation>
        </message>
        <message>
            <source>Ocean Turtle</source>
            <translation>Ozean-Schildkröte</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 4 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 4 der Ozeanpyramide.</translation>
        </message>
        <message>
            <source>Ocean Seal</source>
            <translation>Ozean-Robbe</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 5 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 5 der Ozeanpyramide.</translation>
        </message>
        <message>
            <source>Ocean Dolphin</source>
            <translation>Ozean-Delfin</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 6 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 6 der Ozeanpyramide.</translation>
        </message>
        <message>
            <source>Ocean Shark</source>
            <translation>Ozean-Hai</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 7 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 7 der Ozeanpyramide.</translation>
        </message>
        <message>
            <source>Ocean Whale</source>
            <translation>Ozean-Wal</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 8 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 8 der Ozeanpyramide.</translation>
        </message>
        <message>
            <source>Advanced Ocean</source>
            <translation>Ozean Fortgeschritten</translation>
        </message>
        <message>
            <source>Complete an Advanced Ocean Pyramid.</source>
            <translation>Vollende die Ozeanpyramide Fortgeschritten.</translation>
        </message>
        <message>
            <source>Ultra Ocean</source>
            <translation>Ozean Ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Ocean Pyramid.</source>
            <translation>Vollende die Ozeanpyramide Ultra.</translation>
        </message>
        <message>
            <source>Hyper Ocean</source>
            <translation>Ozean Hyper</translation>
        </message>
        <message>
            <source>Complete a Hyper Ocean Pyramid.</source>
            <translation>Vollende die Ozeanpyramide Hyper.</translation>
        </message>
        <message>
            <source>Extreme Ocean</source>
            <translation>Ozean Extrem</translation>
        </message>
        <message>
            <source>Complete an Extreme Ocean Pyramid.</source>
            <translation>Vollende die Ozeanpyramide Extrem.</translation>
        </message>
        <message>
            <source>Mountain Chinchilla</source>
            <translation>Gebirge-Chinchilla</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 1 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 1 der Gebirgepyramide.</translation>
        </message>
        <message>
            <source>Mountain Eagle</source>
            <translation>Gebirge-Adler</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 2 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 2 der Gebirgepyramide.</translation>
        </message>
        <message>
            <source>Mountain Deer</source>
            <translation>Gebirge-Hirsch</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 3 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 3 der Gebirgepyramide.</translation>
        </message>
        <message>
            <source>Mountain Panda</source>
            <translation>Gebirge-Panda</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 4 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 4 der Gebirgepyramide.</translation>
        </message>
        <message>
            <source>Mountain Wolf</source>
            <translation>Gebirge-Wolf</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 5 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 5 der Gebirgepyramide.</translation>
        </message>
        <message>
            <source>Mountain Cougar</source>
            <translation>Gebirge-Puma</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 6 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 6 der Gebirgepyramide.</translation>
        </message>
        <message>
            <source>Mountain Leopard</source>
            <translation>Gebirge-Leopard</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 7 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 7 der Gebirgepyramide.</translation>
        </message>
        <message>
            <source>Mountain Bear</source>
            <translation>Gebirge-Bär</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 8 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 8 der Gebirgepyramide.</translation>
        </message>
        <message>
            <source>Advanced Mountain</source>
            <translation>Gebirge Fortgeschritten</translation>
        </message>
        <message>
            <source>Complete an Advanced Mountain Pyramid.</source>
            <translation>Vollende die Gebirgepyramide Fortgeschritten.</translation>
        </message>
        <message>
            <source>Ultra Mountain</source>
            <translation>Gebirge Ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Mountain Pyramid.</source>
            <translation>Vollende die Gebirgepyramide Ultra.</translation>
        </message>
        <message>
            <source>Hyper Mountain</source>
            <translation>Gebirge Hyper</translation>
        </message>
        <message>
            <source>Complete a Hyper Mountain Pyramid.</source>
            <translation>Vollende die Gebirgepyramide Hyper.</translation>
        </message>
        <message>
            <source>Extreme Mountain</source>
            <translation>Gebirge Extrem</translation>
        </message>
        <message>
            <source>Complete an Extreme Mountain Pyramid.</source>
            <translation>Vollende die Gebirgepyramide Extrem.</translation>
        </message>
        <message>
            <source>Desert Gecko</source>
            <translation>Wüste-Gecko</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 1 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 1 der Wüstepyramide.</translation>
        </message>
        <message>
            <source>Desert Hawk</source>
            <translation>Wüste-Falke</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 2 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 2 der Wüstepyramide.</translation>
        </message>
        <message>
            <source>Desert Armadillo</source>
            <translation>Wüste-Gürteltier</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 3 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 3 der Wüstepyramide.</translation>
        </message>
        <message>
            <source>Desert Ostrich</source>
            <translation>Wüste-Strauß</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 4 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 4 der Wüstepyramide.</translation>
        </message>
        <message>
            <source>Desert Kangaroo</source>
            <translation>Wüste-Känguru</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 5 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 5 der Wüstepyramide.</translation>
        </message>
        <message>
            <source>Desert Camel</source>
            <translation>Wüste-Kamel</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 6 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 6 der Wüstepyramide.</translation>
        </message>
        <message>
            <source>Desert Elephant</source>
            <translation>Wüste-Elefant</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 7 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 7 der Wüstepyramide.</translation>
        </message>
        <message>
            <source>Desert Lion</source>
            <translation>Wüste-Löwe</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 8 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 8 der Wüstepyramide.</translation>
        </message>
        <message>
            <source>Advanced Desert</source>
            <translation>Wüste Fortgeschritten</translation>
        </message>
        <message>
            <source>Complete an Advanced Desert Pyramid.</source>
            <translation>Vollende die Wüstepyramide Fortgeschritten.</translation>
        </message>
        <message>
            <source>Ultra Desert</source>
            <translation>Wüste Ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Desert Pyramid.</source>
            <translation>Vollende die Wüstepyramide Ultra.</translation>
        </message>
        <message>
            <source>Hyper Desert</source>
            <translation>Wüste Hyper</translation>
        </message>
        <message>
            <source>Complete a Hyper Desert Pyramid.</source>
            <translation>Vollende die Wüstepyramide Hyper.</translation>
        </message>
        <message>
            <source>Extreme Desert</source>
            <translation>Wüste Extrem</translation>
        </message>
        <message>
            <source>Complete an Extreme Desert Pyramid.</source>
            <translation>Vollende die Wüstepyramide Extrem.</translation>
        </message>
        <message>
            <source>Arctic Rabbit</source>
            <translation>Arktis-Hase</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 1 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 1 der Arktispyramide.</translation>
        </message>
        <message>
            <source>Arctic Otter</source>
            <translation>Arktis-Otter</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 2 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 2 der Arktispyramide.</translation>
        </message>
        <message>
            <source>Arctic Fox</source>
            <translation>Arktis-Fuchs</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 3 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 3 der Arktispyramide.</translation>
        </message>
        <message>
            <source>Arctic Wolverine</source>
            <translation>Arktis-Vielfraß</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 4 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 4 der Arktispyramide.</translation>
        </message>
        <message>
            <source>Arctic Reindeer</source>
            <translation>Arktis-Rentier</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 5 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 5 der Arktispyramide.</translation>
        </message>
        <message>
            <source>Arctic Moose</source>
            <translation>Arktis-Elch</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 6 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 6 der Arktispyramide.</translation>
        </message>
        <message>
            <source>Arctic Shark</source>
            <translation>Arktis-Hai</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 7 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 7 der Arktispyramide.</translation>
        </message>
        <message>
            <source>Arctic Walrus</source>
            <translation>Arktis-Walross</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 8 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 8 der Arktispyramide.</translation>
        </message>
        <message>
            <source>Advanced Arctic</source>
            <translation>Arktis Fortgeschritten</translation>
        </message>
        <message>
            <source>Complete an Advanced Arctic Pyramid.</source>
            <translation>Vollende die Arktispyramide Fortgeschritten.</translation>
        </message>
        <message>
            <source>Ultra Arctic</source>
            <translation>Arktis Ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Arctic Pyramid.</source>
            <translation>Vollende die Arktispyramide Ultra.</translation>
        </message>
        <message>
            <source>Hyper Arctic</source>
            <translation>Arktis Hyper</translation>
        </message>
        <message>
            <source>Complete a Hyper Arctic Pyramid.</source>
            <translation>Vollende die Arktispyramide Hyper.</translation>
        </message>
        <message>
            <source>Extreme Arctic</source>
            <translation>Arktis Extrem</translation>
        </message>
        <message>
            <source>Complete an Extreme Arctic Pyramid.</source>
            <translation>Vollende die Arktispyramide Extrem.</translation>
        </message>
        <message>
            <source>Volcano Firefly</source>
            <translation>Vulkan-Glühwürmchen</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 1 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 1 der Vulkanpyramide.</translation>
        </message>
        <message>
            <source>Volcano Lizard</source>
            <translation>Vulkan-Echse</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 2 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 2 der Vulkanpyramide.</translation>
        </message>
        <message>
            <source>Volcano Dwarf</source>
            <translation>Vulkan-Zwerg</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 3 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 3 der Vulkanpyramide.</translation>
        </message>
        <message>
            <source>Volcano Golem</source>
            <translation>Vulkan-Golem</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 4 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 4 der Vulkanpyramide.</translation>
        </message>
        <message>
            <source>Volcano Salamander</source>
            <translation>Vulkan-Salamander</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 5 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 5 der Vulkanpyramide.</translation>
        </message>
        <message>
            <source>Volcano Phoenix</source>
            <translation>Vulkan-Phönix</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 6 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 6 der Vulkanpyramide.</translation>
        </message>
        <message>
            <source>Volcano Giant</source>
            <translation>Vulkan-Riese</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 7 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 7 der Vulkanpyramide.</translation>
        </message>
        <message>
            <source>Volcano Dragon</source>
            <translation>Vulkan-Drache</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 8 puzzle.</source>
            <translation>Löse ein Rätsel in Etage 8 der Vulkanpyramide.</translation>
        </message>
        <message>
            <source>Advanced Volcano</source>
            <translation>Vulkan Fortgeschritten</translation>
        </message>
        <message>
            <source>Complete an Advanced Volcano Pyramid.</source>
            <translation>Vollende die Vulkanpyramide Fortgeschritten.</translation>
        </message>
        <message>
            <source>Ultra Volcano</source>
            <translation>Vulkan Ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Volcano Pyramid.</source>
            <translation>Vollende die Vulkanpyramide Ultra.</translation>
        </message>
        <message>
            <source>Hyper Volcano</source>
            <translation>Vulkan Hyper</translation>
        </message>
        <message>
            <source>Complete a Hyper Volcano Pyramid.</source>
            <translation>Vollende die Vulkanpyramide Hyper.</translation>
        </message>
        <message>
            <source>Extreme Volcano</source>
            <translation>Vulkan Extrem</translation>
        </message>
        <message>
            <source>Complete an Extreme Volcano Pyramid.</source>
            <translation>Vollende die Vulkanpyramide Extrem.</translation>
        </message>
        <message>
            <source>Apprentice Solver</source>
            <translation>Lehrling</translation>
        </message>
        <message>
            <source>Complete a gentle Sudoku puzzle.</source>
            <translation>Löse ein sanftes Sudoku.</translation>
        </message>
        <message>
            <source>Capable Solver</source>
            <translation>Könner</translation>
        </message>
        <message>
            <source>Complete an easy Sudoku puzzle.</source>
            <translation>Löse ein leichtes Sudoku.</translation>
        </message>
        <message>
            <source>Talented Solver</source>
            <translation>Talent</translation>
        </message>
        <message>
            <source>Complete a medium Sudoku puzzle.</source>
            <translation>Löse ein mittleres Sudoku.</translation>
        </message>
        <message>
            <source>Adept Solver</source>
            <translation>Kenner</translation>
        </message>
        <message>
            <source>Complete a hard Sudoku puzzle.</source>
            <translation>Löse ein schweres Sudoku.</translation>
        </message>
        <message>
            <source>Expert Solver</source>
            <translation>Meisterlöser</translation>
        </message>
        <message>
            <source>Complete a master Sudoku puzzle.</source>
            <translation>Löse ein Meister-Sudoku.</translation>
        </message>
        <message>
            <source>Few Complete</source>
            <translation>Ein paar gelöst</translation>
        </message>
        <message>
            <source>Complete 5 Sudoku puzzles.</source>
            <translation>Löse 5 Sudokus.</translation>
        </message>
        <message>
            <source>Several Complete</source>
            <translation>Mehrere gelöst</translation>
        </message>
        <message>
            <source>Complete 10 Sudoku puzzles.</source>
            <translation>Löse 10 Sudokus.</translation>
        </message>
        <message>
            <source>Loads Complete</source>
            <translation>Jede Menge gelöst</translation>
        </message>
        <message>
            <source>Complete 20 Sudoku puzzles.</source>
            <translation>Löse 20 Sudokus.</translation>
        </message>
        <message>
            <source>Many Complete</source>
            <translation>Viele gelöst</translation>
        </message>
        <message>
            <source>Complete 50 Sudoku puzzles.</source>
            <translation>Löse 50 Sudokus.</translation>
        </message>
        <message>
            <source>Numerous Complete</source>
            <translation>Zahlreiche gelöst</translation>
        </message>
        <message>
            <source>Complete 100 Sudoku puzzles.</source>
            <translation>Löse 100 Sudokus.</translation>
        </message>
        <message>
            <source>Multitude Complete</source>
            <translation>Unzählige gelöst</translation>
        </message>
        <message>
            <source>Complete 200 Sudoku puzzles.</source>
            <translation>Löse 200 Sudokus.</translation>
        </message>
        <message>
            <source>Mass Complete</source>
            <translation>Massenweise gelöst</translation>
        </message>
        <message>
            <source>Complete 500 Sudoku puzzles.</source>
            <translation>Löse 500 Sudokus.</translation>
        </message>
        <message>
            <source>Grand Complete</source>
            <translation>Großmeister</translation>
        </message>
        <message>
            <source>Complete 1000 Sudoku puzzles.</source>
            <translation>Löse 1000 Sudokus.</translation>
        </message>
        <message>
            <source>Speedy Hare</source>
            <translation>Flinker Hase</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 20 minutes.</source>
            <translation>Löse ein Sudoku in 20 Minuten.</translation>
        </message>
        <message>
            <source>Speedy Falcon</source>
            <translation>Flinker Falke</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 10 minutes.</source>
            <translation>Löse ein Sudoku in 10 Minuten.</translation>
        </message>
        <message>
            <source>Speedy Antelope</source>
            <translation>Flinke Antilope</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 5 minutes.</source>
            <translation>Löse ein Sudoku in 5 Minuten.</translation>
        </message>
        <message>
            <source>Speedy Gazelle</source>
            <translation>Flinke Gazelle</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 3 minutes.</source>
            <translation>Löse ein Sudoku in 3 Minuten.</translation>
        </message>
        <message>
            <source>Speedy Jaguar</source>
            <translation>Flinker Jaguar</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 2 minutes.</source>
            <translation>Löse ein Sudoku in 2 Minuten.</translation>
        </message>
        <message>
            <source>Star Light</source>
            <translation>Sternenlicht</translation>
        </message>
        <message>
            <source>Get a star by completing a daily Sudoku.</source>
            <translation>Hol dir einen Stern mit einem Tages-Sudoku.</translation>
        </message>
        <message>
            <source>Star System</source>
            <translation>Sternsystem</translation>
        </message>
        <message>
            <source>Get 5 stars by completing daily Sudokus.</source>
            <translation>Hol dir 5 Sterne mit Tages-Sudokus.</translation>
        </message>
        <message>
            <source>Star Cluster</source>
            <translation>Sternhaufen</translation>
        </message>
        <message>
            <source>Get 10 stars by completing daily Sudokus.</source>
            <translation>Hol dir 10 Sterne mit Tages-Sudokus.</translation>
        </message>
        <message>
            <source>Star Nova</source>
            <translation>Nova</translation>
        </message>
        <message>
            <source>Get 20 stars by completing daily Sudokus.</source>
            <translation>Hol dir 20 Sterne mit Tages-Sudokus.</translation>
        </message>
        <message>
            <source>Star Quasar</source>
            <translation>Quasar</translation>
        </message>
        <message>
            <source>Get 50 stars by completing daily Sudokus.</source>
            <translation>Hol dir 50 Sterne mit Tages-Sudokus.</translation>
        </message>
        <message>
            <source>Star Cosmos</source>
            <translation>Kosmos</translation>
        </message>
        <message>
            <source>Get 100 stars by completing daily Sudokus.</source>
            <translation>Hol dir 100 Sterne mit Tages-Sudokus.</translation>
        </message>
        <message>
            <source>Star Universe</source>
            <translation>Universum</translation>
        </message>
        <message>
            <source>Get 150 stars by completing daily Sudokus.</source>
            <translation>Hol dir 150 Sterne mit Tages-Sudokus.</translation>
        </message>
        <message>
            <source>Star Multiverse</source>
            <translation>Multiversum</translation>
        </message>
        <message>
            <source>Get 250 stars by completing daily Sudokus.</source>
            <translation>Hol dir 250 Sterne mit Tages-Sudokus.</translation>
        </message>
        <message>
            <source>Custom Maker</source>
            <translation>Rätselmacher</translation>
        </message>
        <message>
            <source>Enter and save a valid custom Sudoku</source>
            <translation>Gib ein gültiges eigenes Sudoku ein und speichere es</translation>
        </message>
        <message>
            <source>Custom Player</source>
            <translation>Eigenspieler</translation>
        </message>
        <message>
            <source>Play a saved custom Sudoku.</source>
            <translation>Spiel ein gespeichertes eigenes Sudoku.</translation>
        </message>
        <message>
            <source>Custom Solver</source>
            <translation>Eigenlöser</translation>
        </message>
        <message>
            <source>Complete a saved custom Sudoku.</source>
            <translation>Löse ein gespeichertes eigenes Sudoku.</translation>
        </message>
        <message>
            <source>Guide Seeker</source>
            <translation>Ratsuchender</translation>
        </message>
        <message>
            <source>Use a hint point to get a hint.</source>
            <translation>Setz einen Tipppunkt für einen Tipp ein.</translation>
        </message>
        <message>
            <source>History Seeker</source>
            <translation>Geschichtssucher</translation>
        </message>
        <message>
            <source>Use the Sudoku solver to solve a puzzle #.</source>
            <translation>Lass den Löser ein Rätsel nach Nummer lösen.</translation>
        </message>
        <message>
            <source>Mystery Seeker</source>
            <translation>Rätselsucher</translation>
        </message>
        <message>
            <source>Use the Sudoku solver to solve entered puzzle.</source>
            <translation>Lass den Löser ein eingegebenes Rätsel lösen.</translation>
        </message>
    </context>
    <context>
        <name>AdBadge</name>
        <message>
            <source>Ad</source>
            <translation>Werbung</translation>
        </message>
    </context>
    <context>
        <name>AdBanner</name>
        <message>
            <source>Advert: %1</source>
            <translation>Werbung: %1</translation>
        </message>
    </context>
    <context>
        <name>AdFullScreenFrame</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>AdManager</name>
        <message>
            <source>No advert is currently available</source>
            <translation>Gerade ist keine Werbung verfügbar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>AdViewController</name>
        <message>
            <source>From the makers of Numerella</source>
            <translation>Von den Machern von Numerella</translation>
        </message>
        <message>
            <source>A tip from Numerella</source>
            <translation>Ein Tipp von Numerella</translation>
        </message>
    </context>
    <context>
        <name>Cell</name>
        <message>
            <source>Row %1, column %2</source>
            <translation>Zeile %1, Spalte %2</translation>
        </message>
        <message>
            <source>%1, given</source>
            <translation>%1, vorgegeben</translation>
        </message>
        <message>
            <source>%1, revealed</source>
            <translation>%1, aufgedeckt</translation>
        </message>
        <message>
            <source>empty, notes %1</source>
            <translation>leer, Notizen %1</translation>
        </message>
        <message>
            <source>empty</source>
            <translation>leer</translation>
        </message>
        <message>
            <source>clashes</source>
            <translation>Konflikt</translation>
        </message>
        <message>
            <source>marked by the hint</source>
            <translation>vom Tipp markiert</translation>
        </message>
    </context>
    <context>
        <name>CustomMenu</name>
        <message>
            <source>CUSTOM</source>
            <translation>EIGENES</translation>
        </message>
        <message>
            <source>SUDOKU</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>Play by Number</source>
            <translation>Nach Nummer spielen</translation>
        </message>
    </context>
    <context>
        <name>CustomMenuController</name>
        <message>
            <source>Continue with current
puzzle #%1 ?</source>
            <translation>Mit dem aktuellen
Rätsel #%1 weitermachen?</translation>
        </message>
        <message>
            <source>Enter the unique reference of
the puzzle you wish to play.</source>
            <translation>Gib die Nummer des Rätsels ein,
das du spielen willst.</translation>
        </message>
    </context>
    <context>
        <name>DailyLevelCard</name>
        <message>
            <source>Daily puzzle, %1</source>
            <translation>Tagesrätsel, %1</translation>
        </message>
    </context>
    <context>
        <name>DailyMenu</name>
        <message>
            <source>DAILY</source>
            <translation>TAGES-</translation>
        </message>
        <message>
            <source>SUDOKU</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Sanft</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Meister</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Gestern</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistik</translation>
        </message>
    </context>
    <context>
        <name>DailyReward</name>
        <message>
            <source>Daily
Reward</source>
            <translation>Tages-
belohnung</translation>
        </message>
        <message>
            <source>Daily Reward</source>
            <translation>Tagesbelohnung</translation>
        </message>
        <message>
            <source>SPIN</source>
            <translation>DREHEN</translation>
        </message>
        <message>
            <source>Spin the wheel</source>
            <translation>Rad drehen</translation>
        </message>
    </context>
    <context>
        <name>DailyRewardController</name>
        <message>
            <source>Won a solve ticket!</source>
            <translation>Ein Löseticket gewonnen!</translation>
        </message>
        <message>
            <source>Won a hint point!</source>
            <translation>Einen Tipppunkt gewonnen!</translation>
        </message>
        <message>
            <source>Won %1 hint points!</source>
            <translation>%1 Tipppunkte gewonnen!</translation>
        </message>
        <message>
            <source>

Watch a complete advert
to get second spin?</source>
            <translation>

Eine ganze Werbung ansehen
für einen zweiten Dreh?</translation>
        </message>
        <message>
            <source>Advert skipped and not watched</source>
            <translation>Werbung übersprungen und nicht angesehen</translation>
        </message>
    </context>
    <context>
        <name>DailyStats</name>
        <message>
            <source>No stars yet</source>
            <translation>Noch keine Sterne</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Sanft</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Meister</translation>
        </message>
        <message>
            <source>All Levels</source>
            <translation>Alle Stufen</translation>
        </message>
        <message>
            <source>Daily Stars</source>
            <translation>Tagessterne</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Rückblick</translation>
        </message>
    </context>
    <context>
        <name>DailyStatsController</name>
        <message>
            <source>Today</source>
            <translation>Heute</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Gestern</translation>
        </message>
        <message>
            <source>%1 days ago</source>
            <translation>vor %1 Tagen</translation>
        </message>
        <message>
            <source>Last solved
%1</source>
            <translation>Zuletzt gelöst
%1</translation>
        </message>
    </context>
    <context>
        <name>DialogKey</name>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>DisplayNames</name>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Sanft</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Meister</translation>
        </message>
        <message>
            <source>Jungle</source>
            <translation>Urwald</translation>
        </message>
        <message>
            <source>Ocean</source>
            <translation>Ozean</translation>
        </message>
        <message>
            <source>Mountain</source>
            <translation>Gebirge</translation>
        </message>
        <message>
            <source>Desert</source>
            <translation>Wüste</translation>
        </message>
        <message>
            <source>Arctic</source>
            <translation>Arktis</translation>
        </message>
        <message>
            <source>Volcano</source>
            <translation>Vulkan</translation>
        </message>
        <message>
            <source>Pyramid</source>
            <translation>Pyramide</translation>
        </message>
        <message>
            <source>Puzzle</source>
            <translation>Rätsel</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Fortgeschritten</translation>
        </message>
        <message>
            <source>Ultra</source>
            <translation>Ultra</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Hyper</translation>
        </message>
        <message>
            <source>Extreme</source>
            <translation>Extrem</translation>
        </message>
    </context>
    <context>
        <name>FullScreenAdController</name>
        <message>
            <source>Reward earned</source>
            <translation>Belohnung erhalten</translation>
        </message>
        <message>
            <source>Reward in %1 s</source>
            <translation>Belohnung in %1 s</translation>
        </message>
    </context>
    <context>
        <name>GameManagerController</name>
        <message>
            <source>&lt;b&gt;Enjoying Numerella?&lt;/b&gt;
A rating on Google Play helps other players find it.</source>
            <translation>&lt;b&gt;Gefällt dir Numerella?&lt;/b&gt;
Eine Bewertung bei Google Play hilft anderen, es zu finden.</translation>
        </message>
        <message>
            <source>Paste or type a puzzle: its code, its reference number, or its 81 cells with . or 0 for a blank.</source>
            <translation>Füge ein Rätsel ein oder tippe es: seinen Code, seine Nummer oder seine 81 Felder mit . oder 0 für ein leeres.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Can't save right now&lt;/b&gt;
The device may be out of space. Keep playing: your progress will be saved as soon as there is room.</source>
            <translation>&lt;b&gt;Speichern gerade nicht möglich&lt;/b&gt;
Das Gerät hat vielleicht keinen Platz mehr. Spiel weiter: dein Fortschritt wird gespeichert, sobald wieder Platz ist.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Some progress could not be read&lt;/b&gt;
A copy of it was kept in the game's data folder, so nothing was thrown away.</source>
            <translation>&lt;b&gt;Ein Teil des Fortschritts war unlesbar&lt;/b&gt;
Eine Kopie davon liegt im Datenordner des Spiels, es ging also nichts verloren.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Saved progress was damaged&lt;/b&gt;
Everything that could still be read was kept. The damaged file is kept as %1 in the game's data folder.</source>
            <translation>&lt;b&gt;Gespeicherter Fortschritt war beschädigt&lt;/b&gt;
Alles noch Lesbare wurde behalten. Die beschädigte Datei liegt als %1 im Datenordner des Spiels.</translation>
        </message>
    </context>
    <context>
        <name>HelpItem</name>
        <message>
            <source>Open Settings</source>
            <translation>Einstellungen öffnen</translation>
        </message>
    </context>
    <context>
        <name>HelpPanel</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Datenschutz</translation>
        </message>
    </context>
    <context>
        <name>HouseAds</name>
        <message>
            <source>Try the daily puzzles</source>
            <translation>Probier die Tagesrätsel</translation>
        </message>
        <message>
            <source>Five new puzzles every day</source>
            <translation>Jeden Tag fünf neue Rätsel</translation>
        </message>
        <message>
            <source>Five fresh puzzles every day, one for each level and the same for every player. Solve one for a star and a spin of the reward wheel.</source>
            <translation>Jeden Tag fünf neue Rätsel, eines pro Stufe und für alle gleich. Löse eines für einen Stern und einen Dreh am Glücksrad.</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>Verstanden</translation>
        </message>
        <message>
            <source>Kakuro Kingdom</source>
            <translation>Kakuro Kingdom</translation>
        </message>
        <message>
            <source>Crossword sums for number lovers</source>
            <translation>Kreuzsummen für Zahlenfans</translation>
        </message>
        <message>
            <source>Fill every run of cells to its total. Hundreds of hand-graded kakuro puzzles from the makers of Numerella.</source>
            <translation>Fülle jede Reihe von Feldern bis zu ihrer Summe. Hunderte von Hand bewertete Kakuros von den Machern von Numerella.</translation>
        </message>
        <message>
            <source>Get it</source>
            <translation>Holen</translation>
        </message>
        <message>
            <source>Play the Sudoku Pyramids</source>
            <translation>Spiel die Sudoku-Pyramiden</translation>
        </message>
        <message>
            <source>Six towers, one brick at a time</source>
            <translation>Sechs Türme, Stein für Stein</translation>
        </message>
        <message>
            <source>Build six towers brick by brick. Every brick is a puzzle, and every level of a tower is a little harder than the last.</source>
            <translation>Baue sechs Türme Stein für Stein. Jeder Stein ist ein Rätsel, und jede Stufe eines Turms ist etwas schwerer als die letzte.</translation>
        </message>
        <message>
            <source>Nonogram Nights</source>
            <translation>Nonogram Nights</translation>
        </message>
        <message>
            <source>Paint hidden pictures with logic</source>
            <translation>Male versteckte Bilder mit Logik</translation>
        </message>
        <message>
            <source>Shade the cells the number clues ask for and watch a picture appear. Calm, clever puzzles that never need a guess.</source>
            <translation>Färbe die Felder, die die Zahlen verlangen, und sieh ein Bild entstehen. Ruhige, kluge Rätsel, die nie Raten brauchen.</translation>
        </message>
        <message>
            <source>Stuck? Ask for a hint</source>
            <translation>Hängst du fest? Hol dir einen Tipp</translation>
        </message>
        <message>
            <source>Assist shows where to look next</source>
            <translation>Die Hilfe zeigt, wo es weitergeht</translation>
        </message>
        <message>
            <source>Assist first marks the cell to look at, then explains why, and only then reveals the digit.</source>
            <translation>Die Hilfe markiert zuerst das Feld, dann erklärt sie warum, und erst zuletzt zeigt sie die Ziffer.</translation>
        </message>
        <message>
            <source>Killer Cages</source>
            <translation>Killer Cages</translation>
        </message>
        <message>
            <source>Sudoku with sums</source>
            <translation>Sudoku mit Summen</translation>
        </message>
        <message>
            <source>Classic sudoku rules, and every dashed cage adds up to its number. From gentle to fiendish, from the makers of Numerella.</source>
            <translation>Klassische Sudoku-Regeln, und jeder gestrichelte Käfig ergibt seine Summe. Von sanft bis teuflisch, von den Machern von Numerella.</translation>
        </message>
        <message>
            <source>Make your own puzzles</source>
            <translation>Mach deine eigenen Rätsel</translation>
        </message>
        <message>
            <source>Type in any puzzle and play it</source>
            <translation>Gib ein Rätsel ein und spiel es</translation>
        </message>
        <message>
            <source>Type in a puzzle from a newspaper or a friend: the game checks as you type that it has exactly one solution.</source>
            <translation>Gib ein Rätsel aus der Zeitung oder von Freunden ein: Das Spiel prüft beim Tippen, dass es genau eine Lösung hat.</translation>
        </message>
    </context>
    <context>
        <name>KeyGrid</name>
        <message>
            <source>Erase</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>%1, %2 left</source>
            <translation>%1, noch %2</translation>
        </message>
    </context>
    <context>
        <name>KeypadController</name>
        <message>
            <source>%1 Puzzle</source>
            <translation>Stufe %1</translation>
        </message>
        <message>
            <source>Add More Clues</source>
            <translation>Mehr Vorgaben nötig</translation>
        </message>
        <message>
            <source>No Valid Solution!</source>
            <translation>Keine gültige Lösung!</translation>
        </message>
        <message>
            <source>Already Completed!</source>
            <translation>Schon vollständig!</translation>
        </message>
        <message>
            <source>Solved Puzzle</source>
            <translation>Gelöst</translation>
        </message>
        <message>
            <source>Solved  %1</source>
            <translation>Gelöst  %1</translation>
        </message>
        <message>
            <source>%1  %2</source>
            <translation>%1  %2</translation>
        </message>
        <message>
            <source>%1
Puzzle %2</source>
            <translation>%1
Rätsel %2</translation>
        </message>
        <message>
            <source>Daily
Puzzle %1</source>
            <translation>Tagesrätsel
%1</translation>
        </message>
        <message>
            <source>Custom
Puzzle</source>
            <translation>Eigenes
Rätsel</translation>
        </message>
        <message>
            <source>Puzzle
#%1</source>
            <translation>Rätsel
#%1</translation>
        </message>
        <message>
            <source>Custom
Puzzle %1</source>
            <translation>Eigenes
Rätsel %1</translation>
        </message>
    </context>
    <context>
        <name>LeaderPanel</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Leaderboards</source>
            <translation>Bestenlisten</translation>
        </message>
        <message>
            <source>PUZZLES SOLVED</source>
            <translation>GELÖSTE RÄTSEL</translation>
        </message>
        <message>
            <source>DAILY AND PYRAMIDS</source>
            <translation>TAGESRÄTSEL UND PYRAMIDEN</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>Climb the leaderboards</source>
            <translation>Steig in den Bestenlisten auf</translation>
        </message>
        <message>
            <source>Sign in with Google Play Games to post your solved puzzles, daily stars and pyramids, and see how you rank.</source>
            <translation>Melde dich bei Google Play Games an, um gelöste Rätsel, Tagessterne und Pyramiden zu teilen und deinen Rang zu sehen.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Anmelden</translation>
        </message>
    </context>
    <context>
        <name>LeaderPanelController</name>
        <message>
            <source>Failed to sign in to
Google Play Game Services</source>
            <translation>Anmeldung bei den
Google Play Spieldiensten fehlgeschlagen</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Sanft</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Meister</translation>
        </message>
        <message>
            <source>Daily puzzles</source>
            <translation>Tagesrätsel</translation>
        </message>
        <message>
            <source>Pyramids built</source>
            <translation>Pyramiden</translation>
        </message>
        <message>
            <source>Pyramid blocks</source>
            <translation>Steine</translation>
        </message>
    </context>
    <context>
        <name>LocalLeaderboard</name>
        <message>
            <source>GAME SERVICES · THIS DEVICE</source>
            <translation>SPIELDIENSTE · DIESES GERÄT</translation>
        </message>
        <message>
            <source>You</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>Your best on this device.</source>
            <translation>Dein Bestwert auf diesem Gerät.</translation>
        </message>
        <message>
            <source>No score yet: solve a puzzle to get on the board.</source>
            <translation>Noch keine Punkte: Löse ein Rätsel, um auf die Liste zu kommen.</translation>
        </message>
        <message>
            <source>All boards</source>
            <translation>Alle Listen</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>%1, best %2</source>
            <translation>%1, Bestzeit %2</translation>
        </message>
    </context>
    <context>
        <name>LocalLeaderboardController</name>
        <message>
            <source>Leaderboards</source>
            <translation>Bestenlisten</translation>
        </message>
        <message>
            <source>Gentle puzzles solved</source>
            <translation>Gelöste sanfte Rätsel</translation>
        </message>
        <message>
            <source>Easy puzzles solved</source>
            <translation>Gelöste leichte Rätsel</translation>
        </message>
        <message>
            <source>Medium puzzles solved</source>
            <translation>Gelöste mittlere Rätsel</translation>
        </message>
        <message>
            <source>Hard puzzles solved</source>
            <translation>Gelöste schwere Rätsel</translation>
        </message>
        <message>
            <source>Master puzzles solved</source>
            <translation>Gelöste Meisterrätsel</translation>
        </message>
        <message>
            <source>Daily puzzles solved</source>
            <translation>Gelöste Tagesrätsel</translation>
        </message>
        <message>
            <source>Pyramids built</source>
            <translation>Gebaute Pyramiden</translation>
        </message>
        <message>
            <source>Pyramid blocks</source>
            <translation>Pyramidensteine</translation>
        </message>
    </context>
    <context>
        <name>MainMenuController</name>
        <message>
            <source>You start with %1 hint points
and %2 solver tickets. Complete
the daily Sudokus for more.</source>
            <translation>Du beginnst mit %1 Tipppunkten
und %2 Lösetickets. Löse die
Tages-Sudokus für mehr.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Don't ask again</source>
            <translation>Nicht mehr fragen</translation>
        </message>
    </context>
    <context>
        <name>MessageBoxController</name>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Rate</source>
            <translation>Bewerten</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Nicht jetzt</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Rückblick</translation>
        </message>
    </context>
    <context>
        <name>ModeMenuBar</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
    </context>
    <context>
        <name>MoreGames</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Games</source>
            <translation>Spiele</translation>
        </message>
        <message>
            <source>Kakuro Kingdom</source>
            <translation>Kakuro Kingdom</translation>
        </message>
        <message>
            <source>Crossword sums: fill every run of cells to its total.</source>
            <translation>Kreuzsummen: Fülle jede Reihe von Feldern bis zu ihrer Summe.</translation>
        </message>
        <message>
            <source>Nonogram Nights</source>
            <translation>Nonogram Nights</translation>
        </message>
        <message>
            <source>Paint hidden pictures from the number clues, cell by cell.</source>
            <translation>Male versteckte Bilder aus den Zahlenhinweisen, Feld für Feld.</translation>
        </message>
        <message>
            <source>Killer Cages</source>
            <translation>Killer Cages</translation>
        </message>
        <message>
            <source>Sudoku with sums: every dashed cage adds up to its number.</source>
            <translation>Sudoku mit Summen: Jeder gestrichelte Käfig ergibt seine Zahl.</translation>
        </message>
        <message>
            <source>More about %1</source>
            <translation>Mehr über %1</translation>
        </message>
    </context>
    <context>
        <name>NumberInput</name>
        <message>
            <source>Cancel</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>NumberInputController</name>
        <message>
            <source>Last viewed was #%1</source>
            <translation>Zuletzt angesehen: #%1</translation>
        </message>
        <message>
            <source>At most 9 digits</source>
            <translation>Höchstens 9 Ziffern</translation>
        </message>
    </context>
    <context>
        <name>PasteInput</name>
        <message>
            <source>e.g. AnLua2Td2T… or 4..512..9…</source>
            <translation>z. B. AnLua2Td2T… oder 4..512..9…</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>PasteInputController</name>
        <message>
            <source>The clipboard holds no text.</source>
            <translation>In der Zwischenablage ist kein Text.</translation>
        </message>
    </context>
    <context>
        <name>PauseButton</name>
        <message>
            <source>Resume</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
    </context>
    <context>
        <name>PlainMenu</name>
        <message>
            <source>RANDOM</source>
            <translation>ZUFALLS-</translation>
        </message>
        <message>
            <source>SUDOKU</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Sanft</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Meister</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistik</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>PDF</translation>
        </message>
    </context>
    <context>
        <name>PlainMenuController</name>
        <message>
            <source>End current puzzle #%1
and start a new puzzle?</source>
            <translation>Aktuelles Rätsel #%1 beenden
und ein neues anfangen?</translation>
        </message>
    </context>
    <context>
        <name>PlainStats</name>
        <message>
            <source>Gentle</source>
            <translation>Sanft</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Meister</translation>
        </message>
        <message>
            <source>All Levels</source>
            <translation>Alle Stufen</translation>
        </message>
        <message>
            <source>Random Sudoku</source>
            <translation>Zufalls-Sudoku</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Rückblick</translation>
        </message>
    </context>
    <context>
        <name>PrivacyController</name>
        <message>
            <source>Privacy Policy</source>
            <translation>Datenschutz</translation>
        </message>
        <message>
            <source>This game uses third-party software that may collect and use the personal data described below.</source>
            <translation>Dieses Spiel nutzt Software Dritter, die die unten beschriebenen persönlichen Daten sammeln und nutzen kann.</translation>
        </message>
        <message>
            <source>Personalized Adverts</source>
            <translation>Personalisierte Werbung</translation>
        </message>
        <message>
            <source>For personalized adverts, mobile identifiers along with previously collected or historical data are used to determine or influence the advert selection.</source>
            <translation>Für personalisierte Werbung werden Gerätekennungen zusammen mit früher erhobenen Daten verwendet, um die Auswahl der Werbung zu bestimmen oder zu beeinflussen.</translation>
        </message>
        <message>
            <source>Game Analytics</source>
            <translation>Spielanalyse</translation>
        </message>
        <message>
            <source>Game Analytics collects gameplay and device data to improve the game by providing analytics, diagnostic, and usage information to developers.</source>
            <translation>Game Analytics sammelt Spiel- und Gerätedaten, um das Spiel zu verbessern, und gibt den Entwicklern Auswertungen, Diagnosen und Nutzungsdaten.</translation>
        </message>
        <message>
            <source>Game Services</source>
            <translation>Spieldienste</translation>
        </message>
        <message>
            <source>If game services are enabled, then the win information will be recorded against the user to show the win in the leaderboards.</source>
            <translation>Sind die Spieldienste an, werden Siege beim Spieler gespeichert, um sie in den Bestenlisten zu zeigen.</translation>
        </message>
        <message>
            <source>Third-Party Services Used</source>
            <translation>Genutzte Dienste Dritter</translation>
        </message>
        <message>
            <source>Further Information:</source>
            <translation>Weitere Informationen:</translation>
        </message>
    </context>
    <context>
        <name>ProgressTransfer</name>
        <message>
            <source>This file is not a Numerella progress backup.</source>
            <translation>Diese Datei ist keine Fortschrittssicherung von Numerella.</translation>
        </message>
        <message>
            <source>The backup is incomplete: it was cut short.</source>
            <translation>Die Sicherung ist unvollständig: Sie wurde abgeschnitten.</translation>
        </message>
        <message>
            <source>The backup is damaged.</source>
            <translation>Die Sicherung ist beschädigt.</translation>
        </message>
        <message>
            <source>It was made by a newer version of the game (format %1).
Update the game to restore it.</source>
            <translation>Sie stammt von einer neueren Version des Spiels (Format %1).
Aktualisiere das Spiel, um sie wiederherzustellen.</translation>
        </message>
        <message>
            <source>The backup file is gone.</source>
            <translation>Die Sicherungsdatei ist nicht mehr da.</translation>
        </message>
        <message>
            <source>The backup file cannot be read.</source>
            <translation>Die Sicherungsdatei kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>This file is far too large to be a Numerella progress backup.</source>
            <translation>Diese Datei ist viel zu groß für eine Fortschrittssicherung von Numerella.</translation>
        </message>
        <message>
            <source>Your current progress could not be saved first:
%1
Nothing was changed.</source>
            <translation>Dein aktueller Fortschritt konnte nicht zuerst gesichert werden:
%1
Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>The backup could not be written to this device&apos;s storage.
Your progress before the restore is kept in
%1</source>
            <translation>Die Sicherung konnte nicht in den Speicher dieses Geräts geschrieben werden.
Dein Fortschritt vor der Wiederherstellung liegt in
%1</translation>
        </message>
        <message>
            <source>The backup cannot be restored.
Nothing was changed.</source>
            <translation>Die Sicherung kann nicht wiederhergestellt werden.
Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>%1 saved puzzle</source>
            <translation>%1 gespeichertes Rätsel</translation>
        </message>
        <message>
            <source>%1 saved puzzles</source>
            <translation>%1 gespeicherte Rätsel</translation>
        </message>
        <message>
            <source>no readable progress, %1</source>
            <translation>kein lesbarer Fortschritt, %1</translation>
        </message>
        <message>
            <source>%1, %2, %3, %4</source>
            <translation>%1, %2, %3, %4</translation>
        </message>
        <message>
            <source>%1 puzzle solved</source>
            <translation>%1 Rätsel gelöst</translation>
        </message>
        <message>
            <source>%1 puzzles solved</source>
            <translation>%1 Rätsel gelöst</translation>
        </message>
        <message>
            <source>%1 daily star</source>
            <translation>%1 Tagesstern</translation>
        </message>
        <message>
            <source>%1 daily stars</source>
            <translation>%1 Tagessterne</translation>
        </message>
        <message>
            <source>%1 pyramid brick</source>
            <translation>%1 Pyramidenstein</translation>
        </message>
        <message>
            <source>%1 pyramid bricks</source>
            <translation>%1 Pyramidensteine</translation>
        </message>
        <message>
            <source>no readable progress</source>
            <translation>kein lesbarer Fortschritt</translation>
        </message>
        <message>
            <source>%1 solved, %2, %3</source>
            <translation>%1 gelöst, %2, %3</translation>
        </message>
        <message>
            <source>%1 star</source>
            <translation>%1 Stern</translation>
        </message>
        <message>
            <source>%1 stars</source>
            <translation>%1 Sterne</translation>
        </message>
        <message>
            <source>%1 brick</source>
            <translation>%1 Stein</translation>
        </message>
        <message>
            <source>%1 bricks</source>
            <translation>%1 Steine</translation>
        </message>
        <message>
            <source>The backup could not be written:
%1</source>
            <translation>Die Sicherung konnte nicht geschrieben werden:
%1</translation>
        </message>
        <message>
            <source>Progress backed up:
%1

Saved to
%2</source>
            <translation>Fortschritt gesichert:
%1

Gespeichert in
%2</translation>
        </message>
        <message>
            <source>Leave the puzzle first:
progress is restored from the main menu's settings.</source>
            <translation>Verlasse zuerst das Rätsel:
der Fortschritt wird in den Einstellungen des Hauptmenüs wiederhergestellt.</translation>
        </message>
        <message>
            <source>No backup found.
Put a backup file in
%1
to restore it.</source>
            <translation>Keine Sicherung gefunden.
Lege eine Sicherungsdatei in
%1
ab, um sie wiederherzustellen.</translation>
        </message>
        <message>
            <source>The backup of %1 cannot be restored.
%2
Nothing was changed.</source>
            <translation>Die Sicherung vom %1 kann nicht wiederhergestellt werden.
%2
Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Restore the backup of %1?

This device: %2
Backup: %3

It replaces everything here; your current progress is kept in a file first.</source>
            <translation>Sicherung vom %1 wiederherstellen?

Dieses Gerät: %2
Sicherung: %3

Sie ersetzt alles hier; dein jetziger Fortschritt wird vorher in einer Datei aufbewahrt.</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Progress restored:
%1

Your earlier progress is kept in
%2</source>
            <translation>Fortschritt wiederhergestellt:
%1

Dein vorheriger Fortschritt liegt in
%2</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>Puzzle</name>
        <message>
            <source>Paused</source>
            <translation>Pausiert</translation>
        </message>
        <message>
            <source>The clock stands still.
Tap the play button to go on.</source>
            <translation>Die Uhr steht still.
Tippe auf Abspielen, um weiterzumachen.</translation>
        </message>
    </context>
    <context>
        <name>PuzzleController</name>
        <message>
            <source>The puzzle currently has no valid solutions. There must be an mistake somewhere.</source>
            <translation>Das Rätsel hat gerade keine gültige Lösung. Irgendwo steckt ein Fehler.</translation>
        </message>
        <message>
            <source>The puzzle has been solved.
Do you want to start a new puzzle?</source>
            <translation>Das Rätsel ist gelöst.
Willst du ein neues anfangen?</translation>
        </message>
        <message>
            <source>Do you really want to clear the whole puzzle?</source>
            <translation>Willst du wirklich das ganze Rätsel leeren?</translation>
        </message>
        <message>
            <source>Congratulations.

Puzzle successfully solved.</source>
            <translation>Glückwunsch!

Rätsel gelöst.</translation>
        </message>
        <message>
            <source>Do you wish to do
another custom puzzle?</source>
            <translation>Noch ein eigenes
Rätsel spielen?</translation>
        </message>
        <message>
            <source>Do you wish to do
another daily puzzle?</source>
            <translation>Noch ein
Tagesrätsel spielen?</translation>
        </message>
        <message>
            <source>Do you wish to do
another pyramid puzzle?</source>
            <translation>Noch ein Pyramiden-
rätsel spielen?</translation>
        </message>
        <message>
            <source>Do you wish to do
another gentle puzzle?</source>
            <translation>Noch ein sanftes
Rätsel spielen?</translation>
        </message>
        <message>
            <source>Do you wish to do
another easy puzzle?</source>
            <translation>Noch ein leichtes
Rätsel spielen?</translation>
        </message>
        <message>
            <source>Do you wish to do
another medium puzzle?</source>
            <translation>Noch ein mittleres
Rätsel spielen?</translation>
        </message>
        <message>
            <source>Do you wish to do
another hard puzzle?</source>
            <translation>Noch ein schweres
Rätsel spielen?</translation>
        </message>
        <message>
            <source>Do you wish to do
another master puzzle?</source>
            <translation>Noch ein Meister-
rätsel spielen?</translation>
        </message>
        <message>
            <source>Do you wish to do
another puzzle?</source>
            <translation>Noch ein
Rätsel spielen?</translation>
        </message>
        <message>
            <source>The puzzle has been solved,
so no hints are necessary.</source>
            <translation>Das Rätsel ist gelöst,
also braucht es keine Tipps.</translation>
        </message>
        <message>
            <source>The puzzle has conflicting numbers which need removing before you can get hints.</source>
            <translation>Im Rätsel stehen widersprüchliche Zahlen. Entferne sie, bevor du Tipps bekommst.</translation>
        </message>
        <message>
            <source>Do you want to spend
another Hint Point to
know what to look for?</source>
            <translation>Willst du noch einen
Tipppunkt ausgeben, um zu
wissen, worauf du achten sollst?</translation>
        </message>
        <message>
            <source>Do you want to spend
one more Hint Point to
reveal the number?</source>
            <translation>Willst du noch einen
Tipppunkt ausgeben, um die
Zahl aufzudecken?</translation>
        </message>
        <message>
            <source>Do you want to spend
a Hint Point for a hint
of where to look?</source>
            <translation>Willst du einen
Tipppunkt für einen Hinweis
ausgeben, wo du suchen sollst?</translation>
        </message>
        <message>
            <source>You have no hint points left.

Watch a complete advert
to earn %1 hint points?</source>
            <translation>Du hast keine Tipppunkte mehr.

Eine ganze Werbung ansehen
für %1 Tipppunkte?</translation>
        </message>
        <message>
            <source>%1 minutes</source>
            <translation>%1 Minuten</translation>
        </message>
        <message>
            <source>%1 seconds</source>
            <translation>%1 Sekunden</translation>
        </message>
        <message>
            <source>You have no hint points left.

In about %1 you can watch an advert for points.</source>
            <translation>Du hast keine Tipppunkte mehr.

In etwa %1 kannst du für Punkte Werbung ansehen.</translation>
        </message>
        <message>
            <source>Advert skipped and not watched</source>
            <translation>Werbung übersprungen und nicht angesehen</translation>
        </message>
        <message>
            <source>Added %1 more Hint Points</source>
            <translation>%1 Tipppunkte dazu bekommen</translation>
        </message>
        <message>
            <source>You have no solve tickets.
Daily Sudokus can give
solve tickets as rewards.</source>
            <translation>Du hast keine Lösetickets.
Tages-Sudokus können
Lösetickets einbringen.</translation>
        </message>
        <message>
            <source>Do you want to
spend a solve ticket?</source>
            <translation>Willst du ein
Löseticket einsetzen?</translation>
        </message>
        <message>
            <source>You can only do that for a puzzle with a single solution.</source>
            <translation>Das geht nur bei einem Rätsel mit genau einer Lösung.</translation>
        </message>
        <message>
            <source>Enter the number of the custom puzzle you wish to overwrite.</source>
            <translation>Gib die Nummer des eigenen Rätsels ein, das du überschreiben willst.</translation>
        </message>
        <message>
            <source>Overwrite exist custom puzzle %1 ?</source>
            <translation>Eigenes Rätsel %1 überschreiben?</translation>
        </message>
        <message>
            <source>The notes in this cell leave out
the digit that belongs here.</source>
            <translation>Den Notizen in diesem Feld fehlt
die Zahl, die hierher gehört.</translation>
        </message>
        <message>
            <source>This %1 does not fit the solution.</source>
            <translation>Diese %1 passt nicht zur Lösung.</translation>
        </message>
        <message>
            <source>Undo to before it</source>
            <translation>Bis davor zurück</translation>
        </message>
        <message>
            <source>Remove it</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>Review</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Jump to the hardest step</source>
            <translation>Zum schwersten Schritt</translation>
        </message>
        <message>
            <source>Row %1, column %2</source>
            <translation>Zeile %1, Spalte %2</translation>
        </message>
        <message>
            <source>candidate %1, locked</source>
            <translation>Kandidat %1, gesperrt</translation>
        </message>
        <message>
            <source>candidate %1, removed</source>
            <translation>Kandidat %1, entfernt</translation>
        </message>
        <message>
            <source>empty</source>
            <translation>leer</translation>
        </message>
        <message>
            <source>%1, given</source>
            <translation>%1, vorgegeben</translation>
        </message>
        <message>
            <source>%1, placed in this step</source>
            <translation>%1, in diesem Schritt gesetzt</translation>
        </message>
        <message>
            <source>%1, a guess</source>
            <translation>%1, geraten</translation>
        </message>
    </context>
    <context>
        <name>SagaMenu</name>
        <message>
            <source>SUDOKU</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>PYRAMIDS</source>
            <translation>PYRAMIDEN</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistik</translation>
        </message>
    </context>
    <context>
        <name>SagaStats</name>
        <message>
            <source>Sudoku Pyramids</source>
            <translation>Sudoku-Pyramiden</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Rückblick</translation>
        </message>
    </context>
    <context>
        <name>SagaTower</name>
        <message>
            <source>Previous level</source>
            <translation>Vorige Stufe</translation>
        </message>
        <message>
            <source>Next level</source>
            <translation>Nächste Stufe</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>SagaTowerController</name>
        <message>
            <source>%1
Pyramid</source>
            <translation>%1-
Pyramide</translation>
        </message>
        <message>
            <source>%1
%2</source>
            <translation>%1
%2</translation>
        </message>
        <message>
            <source>Congratuations, you have completed the %1.

You have earned %2 hint points.</source>
            <translation>Glückwunsch, du hast die %1 vollendet.

Du bekommst %2 Tipppunkte.</translation>
        </message>
        <message>
            <source>Do you want to start
the %1 %2?</source>
            <translation>Willst du mit
%1 %2 anfangen?</translation>
        </message>
    </context>
    <context>
        <name>Settings</name>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Right-handed</source>
            <translation>Rechtshändig</translation>
        </message>
        <message>
            <source>Highlight clashes</source>
            <translation>Konflikte markieren</translation>
        </message>
        <message>
            <source>Highlight row, column, box</source>
            <translation>Zeile, Spalte, Block zeigen</translation>
        </message>
        <message>
            <source>Highlight same digits</source>
            <translation>Gleiche Ziffern zeigen</translation>
        </message>
        <message>
            <source>Hide finished digits</source>
            <translation>Fertige Ziffern ausblenden</translation>
        </message>
        <message>
            <source>Fill in notes</source>
            <translation>Notizen ausfüllen</translation>
        </message>
        <message>
            <source>Clear notes automatically</source>
            <translation>Notizen selbst löschen</translation>
        </message>
        <message>
            <source>Winning animation</source>
            <translation>Siegesanimation</translation>
        </message>
        <message>
            <source>Confirm hints</source>
            <translation>Tipps bestätigen</translation>
        </message>
        <message>
            <source>Show timer</source>
            <translation>Uhr zeigen</translation>
        </message>
        <message>
            <source>Cells</source>
            <translation>Felder</translation>
        </message>
        <message>
            <source>Table</source>
            <translation>Tisch</translation>
        </message>
        <message>
            <source>Effect</source>
            <translation>Effekt</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Fortschritt</translation>
        </message>
        <message>
            <source>Back up progress</source>
            <translation>Fortschritt sichern</translation>
        </message>
        <message>
            <source>Restore progress</source>
            <translation>Fortschritt laden</translation>
        </message>
        <message>
            <source>Large notes</source>
            <translation>Große Notizen</translation>
        </message>
        <message>
            <source>Player aids</source>
            <translation>Spielhilfen</translation>
        </message>
        <message>
            <source>Check the board before hints</source>
            <translation>Brett vor Tipps prüfen</translation>
        </message>
        <message>
            <source>Show mistakes</source>
            <translation>Fehler zeigen</translation>
        </message>
        <message>
            <source>Digit first</source>
            <translation>Zahl zuerst</translation>
        </message>
        <message>
            <source>Digits left on keys</source>
            <translation>Restzahl auf Tasten</translation>
        </message>
    </context>
    <context>
        <name>SettingsController</name>
        <message>
            <source>Classic</source>
            <translation>Klassisch</translation>
        </message>
        <message>
            <source>Pastel</source>
            <translation>Pastell</translation>
        </message>
        <message>
            <source>Vivid</source>
            <translation>Kräftig</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>Rosa</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Lila</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Amber</source>
            <translation>Bernstein</translation>
        </message>
        <message>
            <source>Moss</source>
            <translation>Moos</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>Night</source>
            <translation>Nacht</translation>
        </message>
        <message>
            <source>Dawn</source>
            <translation>Morgen</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Grau</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Weiß</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Pine</source>
            <translation>Kiefer</translation>
        </message>
        <message>
            <source>Oak</source>
            <translation>Eiche</translation>
        </message>
        <message>
            <source>Walnut</source>
            <translation>Nuss</translation>
        </message>
        <message>
            <source>Metal</source>
            <translation>Metall</translation>
        </message>
        <message>
            <source>Nebula</source>
            <translation>Nebel</translation>
        </message>
        <message>
            <source>Cosmic</source>
            <translation>Kosmos</translation>
        </message>
        <message>
            <source>Hot</source>
            <translation>Glut</translation>
        </message>
        <message>
            <source>Lava</source>
            <translation>Lava</translation>
        </message>
        <message>
            <source>Algae</source>
            <translation>Algen</translation>
        </message>
        <message>
            <source>Cells</source>
            <translation>Zellen</translation>
        </message>
        <message>
            <source>Candy</source>
            <translation>Bonbon</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>Silber</translation>
        </message>
        <message>
            <source>Gold</source>
            <translation>Gold</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Unten</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Oben</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>Radial</translation>
        </message>
        <message>
            <source>High contrast</source>
            <translation>Hoher Kontrast</translation>
        </message>
        <message>
            <source>Colour-blind safe</source>
            <translation>Farbenblind-sicher</translation>
        </message>
    </context>
    <context>
        <name>SharePanel</name>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>SharePanelController</name>
        <message>
            <source>Puzzle #%1</source>
            <translation>Rätsel #%1</translation>
        </message>
        <message>
            <source>Your puzzle</source>
            <translation>Dein Rätsel</translation>
        </message>
        <message>
            <source>Code copied</source>
            <translation>Code kopiert</translation>
        </message>
        <message>
            <source>Line copied</source>
            <translation>Zeile kopiert</translation>
        </message>
    </context>
    <context>
        <name>SheetPrinter</name>
        <message>
            <source>The sheet could not be written:
%1</source>
            <translation>Das Blatt konnte nicht gespeichert werden:
%1</translation>
        </message>
        <message>
            <source>Sheet written to
%1</source>
            <translation>Blatt gespeichert unter
%1</translation>
        </message>
    </context>
    <context>
        <name>SlotInput</name>
        <message>
            <source>Slot %1</source>
            <translation>Platz %1</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>SlotRow</name>
        <message>
            <source>Saved Puzzles</source>
            <translation>Gespeicherte Rätsel</translation>
        </message>
        <message>
            <source>play it</source>
            <translation>spielen</translation>
        </message>
    </context>
    <context>
        <name>SlotTile</name>
        <message>
            <source>play it</source>
            <translation>spielen</translation>
        </message>
        <message>
            <source>Saved puzzle %1, empty</source>
            <translation>Speicherplatz %1, leer</translation>
        </message>
        <message>
            <source>Saved puzzle %1, %2</source>
            <translation>Speicherplatz %1, %2</translation>
        </message>
    </context>
    <context>
        <name>SlotsMenu</name>
        <message>
            <source>Type In a Puzzle</source>
            <translation>Rätsel eingeben</translation>
        </message>
        <message>
            <source>Paste a Puzzle</source>
            <translation>Rätsel einfügen</translation>
        </message>
    </context>
    <context>
        <name>SocialAPI</name>
        <message>
            <source>You need to be signed in
to access the leaderboards.</source>
            <translation>Für die Bestenlisten musst
du angemeldet sein.</translation>
        </message>
    </context>
    <context>
        <name>SolveMenuController</name>
        <message>
            <source>Enter the unique reference of
the puzzle you wish to solve.</source>
            <translation>Gib die Nummer des Rätsels ein,
das gelöst werden soll.</translation>
        </message>
    </context>
    <context>
        <name>SolverMenu</name>
        <message>
            <source>SUDOKU</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>SOLVER</source>
            <translation>LÖSER</translation>
        </message>
        <message>
            <source>Solve by Number</source>
            <translation>Nach Nummer lösen</translation>
        </message>
        <message>
            <source>solve it</source>
            <translation>lösen</translation>
        </message>
    </context>
    <context>
        <name>StepTexts</name>
        <message>
            <source>row %1, column %2</source>
            <translation>Zeile %1, Spalte %2</translation>
        </message>
        <message>
            <source>, </source>
            <translation>, </translation>
        </message>
        <message>
            <source> or </source>
            <translation> oder </translation>
        </message>
        <message>
            <source>Naked single</source>
            <translation>Nackter Einer</translation>
        </message>
        <message>
            <source>Hidden single</source>
            <translation>Versteckter Einer</translation>
        </message>
        <message>
            <source>Locked candidates</source>
            <translation>Blockade</translation>
        </message>
        <message>
            <source>Guess</source>
            <translation>Raten</translation>
        </message>
        <message>
            <source>a naked single</source>
            <translation>ein nackter Einer</translation>
        </message>
        <message>
            <source>a hidden single</source>
            <translation>ein versteckter Einer</translation>
        </message>
        <message>
            <source>locked candidates</source>
            <translation>eine Blockade</translation>
        </message>
        <message>
            <source>a guess</source>
            <translation>ein Rateschritt</translation>
        </message>
        <message>
            <source>Only one number is possible
as all others can be found
in the row, column or box.</source>
            <translation>Nur eine Zahl ist möglich,
da alle anderen schon in
Zeile, Spalte oder Block stehen.</translation>
        </message>
        <message>
            <source>One of the possible
numbers is not allowed
anywhere else in the row.</source>
            <translation>Eine der möglichen
Zahlen passt nirgends
sonst in die Zeile.</translation>
        </message>
        <message>
            <source>One of the possible
numbers is not allowed
anywhere else in the column.</source>
            <translation>Eine der möglichen
Zahlen passt nirgends
sonst in die Spalte.</translation>
        </message>
        <message>
            <source>One of the possible
numbers is not allowed
anywhere else in the box.</source>
            <translation>Eine der möglichen
Zahlen passt nirgends
sonst in den Block.</translation>
        </message>
        <message>
            <source>This cell has just %1 possible numbers to consider.</source>
            <translation>Dieses Feld hat nur %1 mögliche Zahlen.</translation>
        </message>
        <message>
            <source>Consider the different possible numbers.</source>
            <translation>Prüfe die verschiedenen möglichen Zahlen.</translation>
        </message>
        <message>
            <source>
No logic is left: guess among %1.
The solution's branch takes %2.</source>
            <translation>
Keine Logik bleibt: rate zwischen %1.
Der Weg zur Lösung nimmt die %2.</translation>
        </message>
        <message>
            <source>In this box the %1 can only be
in one row, so it is not
allowed anywhere else in the row.</source>
            <translation>In diesem Block kann die %1
nur in einer Zeile stehen, also
nirgends sonst in dieser Zeile.</translation>
        </message>
        <message>
            <source>In this box the %1 can only be
in one column, so it is not
allowed anywhere else in the column.</source>
            <translation>In diesem Block kann die %1
nur in einer Spalte stehen, also
nirgends sonst in dieser Spalte.</translation>
        </message>
        <message>
            <source>In this row the %1 can only be
in one box, so it is not
allowed anywhere else in the box.</source>
            <translation>In dieser Zeile kann die %1
nur in einem Block stehen, also
nirgends sonst in diesem Block.</translation>
        </message>
        <message>
            <source>In this column the %1 can only be
in one box, so it is not
allowed anywhere else in the box.</source>
            <translation>In dieser Spalte kann die %1
nur in einem Block stehen, also
nirgends sonst in diesem Block.</translation>
        </message>
        <message>
            <source>Review: %1 puzzle</source>
            <translation>Rückblick: %1</translation>
        </message>
        <message>
            <source>Step %1 of %2: %3</source>
            <translation>Schritt %1 von %2: %3</translation>
        </message>
        <message>
            <source>This puzzle has no single solution to explain.</source>
            <translation>Dieses Rätsel hat keine eindeutige Lösung zum Erklären.</translation>
        </message>
        <message>
            <source>Solved in %1: %2, %3 and %4.</source>
            <translation>Gelöst in %1: %2, %3 und %4.</translation>
        </message>
        <message>
            <source>%1 step</source>
            <translation>%1 Schritt</translation>
        </message>
        <message>
            <source>%1 steps</source>
            <translation>%1 Schritten</translation>
        </message>
        <message>
            <source>%1 naked single</source>
            <translation>%1 nackter Einer</translation>
        </message>
        <message>
            <source>%1 naked singles</source>
            <translation>%1 nackte Einer</translation>
        </message>
        <message>
            <source>%1 hidden single</source>
            <translation>%1 versteckter Einer</translation>
        </message>
        <message>
            <source>%1 hidden singles</source>
            <translation>%1 versteckte Einer</translation>
        </message>
        <message>
            <source>%1 locked candidates step</source>
            <translation>%1 Blockade</translation>
        </message>
        <message>
            <source>%1 locked candidates steps</source>
            <translation>%1 Blockaden</translation>
        </message>
        <message>
            <source>Solved by logic alone.</source>
            <translation>Allein mit Logik gelöst.</translation>
        </message>
        <message>
            <source>Guesses needed: %1.</source>
            <translation>Nötiges Raten: %1.</translation>
        </message>
        <message>
            <source> The hardest is step %1, %2.</source>
            <translation> Am schwersten ist Schritt %1, %2.</translation>
        </message>
        <message>
            <source>Your time: %1, hints: %2.</source>
            <translation>Deine Zeit: %1, Tipps: %2.</translation>
        </message>
        <message>
            <source>%1: %2, the one number left there</source>
            <translation>%1: %2, die einzige Zahl, die dort bleibt</translation>
        </message>
        <message>
            <source>%1: %2, its one place in row %3</source>
            <translation>%1: %2, ihr einziger Platz in Zeile %3</translation>
        </message>
        <message>
            <source>%1: %2, its one place in column %3</source>
            <translation>%1: %2, ihr einziger Platz in Spalte %3</translation>
        </message>
        <message>
            <source>%1: %2, its one place in box %3</source>
            <translation>%1: %2, ihr einziger Platz in Block %3</translation>
        </message>
        <message>
            <source>%1: %2; the solution's branch takes %3</source>
            <translation>%1: %2; der Weg zur Lösung nimmt %3</translation>
        </message>
        <message>
            <source>%1 in box %2 lies in row %3: %4</source>
            <translation>%1 in Block %2 liegt in Zeile %3: %4</translation>
        </message>
        <message>
            <source>%1 in box %2 lies in column %3: %4</source>
            <translation>%1 in Block %2 liegt in Spalte %3: %4</translation>
        </message>
        <message>
            <source>%1 in row %3 lies in box %2: %4</source>
            <translation>%1 in Zeile %3 liegt in Block %2: %4</translation>
        </message>
        <message>
            <source>%1 in column %3 lies in box %2: %4</source>
            <translation>%1 in Spalte %3 liegt in Block %2: %4</translation>
        </message>
        <message>
            <source>%1 candidate removed</source>
            <translation>%1 Kandidat entfernt</translation>
        </message>
        <message>
            <source>%1 candidates removed</source>
            <translation>%1 Kandidaten entfernt</translation>
        </message>
    </context>
    <context>
        <name>ToolItem</name>
        <message>
            <source>%1, %2 left</source>
            <translation>%1, noch %2</translation>
        </message>
        <message>
            <source>%1, not available</source>
            <translation>%1, nicht verfügbar</translation>
        </message>
    </context>
    <context>
        <name>ToolbarBody</name>
        <message>
            <source>Undo</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Ende</translation>
        </message>
    </context>
    <context>
        <name>ToolbarController</name>
        <message>
            <source>Hint</source>
            <translation>Tipp</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Sichern</translation>
        </message>
        <message>
            <source>Answer</source>
            <translation>Lösung</translation>
        </message>
        <message>
            <source>Lots</source>
            <translation>Viele</translation>
        </message>
    </context>
    <context>
        <name>TopMenu</name>
        <message>
            <source>SUDOKU</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>GAMES</source>
            <translation>SPIELE</translation>
        </message>
        <message>
            <source>Random Sudoku</source>
            <translation>Zufalls-Sudoku</translation>
        </message>
        <message>
            <source>Daily Sudoku</source>
            <translation>Tages-Sudoku</translation>
        </message>
        <message>
            <source>Sudoku Pyramids</source>
            <translation>Sudoku-Pyramiden</translation>
        </message>
        <message>
            <source>Custom Sudoku</source>
            <translation>Eigenes Sudoku</translation>
        </message>
        <message>
            <source>Sudoku Solver</source>
            <translation>Sudoku-Löser</translation>
        </message>
        <message>
            <source>Awards</source>
            <translation>Erfolge</translation>
        </message>
        <message>
            <source>Scores</source>
            <translation>Listen</translation>
        </message>
        <message>
            <source>More Games</source>
            <translation>Mehr Spiele</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
    </context>
    <context>
        <name>TopMenuController</name>
        <message>
            <source>Do you want to exit
Numerella?</source>
            <translation>Willst du Numerella
beenden?</translation>
        </message>
    </context>
    <context>
        <name>TowerBrick</name>
        <message>
            <source>Brick %1, locked</source>
            <translation>Stein %1, gesperrt</translation>
        </message>
        <message>
            <source>Brick %1, solved</source>
            <translation>Stein %1, gelöst</translation>
        </message>
        <message>
            <source>Brick %1, play it</source>
            <translation>Stein %1, spielen</translation>
        </message>
    </context>
    <context>
        <name>YesterdayMenu</name>
        <message>
            <source>Gentle</source>
            <translation>Sanft</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Meister</translation>
        </message>
        <message>
            <source>YESTERDAY</source>
            <translation>GESTERN</translation>
        </message>
        <message>
            <source>%1 Daily
…</source>
            <translation>%1 täglich
…</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Spielen</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>YesterdayMenuController</name>
        <message>
            <source>%1 Daily was
puzzle #%2</source>
            <translation>%1 täglich war
Rätsel #%2</translation>
        </message>
    </context>
</TS>
