<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>AchItem</name>
        <message>
            <source>Secret</source>
            <translation>Secret</translation>
        </message>
        <message>
            <source>Keep playing to learn more</source>
            <translation>Continuez à jouer pour en savoir plus</translation>
        </message>
    </context>
    <context>
        <name>AchPanel</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Achievements</source>
            <translation>Succès</translation>
        </message>
        <message>
            <source>Earned</source>
            <translation>Obtenus</translation>
        </message>
        <message>
            <source>Secrets</source>
            <translation>Secrets</translation>
        </message>
    </context>
    <context>
        <name>Achievements</name>
        <message>
            <source>Jungle Frog</source>
            <translation>Grenouille de la jungle</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 1 puzzle.</source>
            <translation>Résolvez une grille de l'étage 1 de la pyramide de la jungle.</translation>
        </message>
        <message>
            <source>Jungle Macaw</source>
            <translation>Ara de la jungle</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 2 puzzle.</source>
            <translation>Résolvez une grille de l'étage 2 de la pyramide de la jungle.</translation>
        </message>
        <message>
            <source>Jungle Capybara</source>
            <translation>Capybara de la jungle</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 3 puzzle.</source>
            <translation>Résolvez une grille de l'étage 3 de la pyramide de la jungle.</translation>
        </message>
        <message>
            <source>Jungle Monkey</source>
            <translation>Singe de la jungle</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 4 puzzle.</source>
            <translation>Résolvez une grille de l'étage 4 de la pyramide de la jungle.</translation>
        </message>
        <message>
            <source>Jungle Tapir</source>
            <translation>Tapir de la jungle</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 5 puzzle.</source>
            <translation>Résolvez une grille de l'étage 5 de la pyramide de la jungle.</translation>
        </message>
        <message>
            <source>Jungle Crocodile</source>
            <translation>Crocodile de la jungle</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 6 puzzle.</source>
            <translation>Résolvez une grille de l'étage 6 de la pyramide de la jungle.</translation>
        </message>
        <message>
            <source>Jungle Cougar</source>
            <translation>Puma de la jungle</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 7 puzzle.</source>
            <translation>Résolvez une grille de l'étage 7 de la pyramide de la jungle.</translation>
        </message>
        <message>
            <source>Jungle Tiger</source>
            <translation>Tigre de la jungle</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 8 puzzle.</source>
            <translation>Résolvez une grille de l'étage 8 de la pyramide de la jungle.</translation>
        </message>
        <message>
            <source>Advanced Jungle</source>
            <translation>Jungle avancée</translation>
        </message>
        <message>
            <source>Complete an Advanced Jungle Pyramid.</source>
            <translation>Terminez la pyramide de la jungle avancée.</translation>
        </message>
        <message>
            <source>Ultra Jungle</source>
            <translation>Jungle ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Jungle Pyramid.</source>
            <translation>Terminez la pyramide de la jungle ultra.</translation>
        </message>
        <message>
            <source>Hyper Jungle</source>
            <translation>Jungle hyper</translation>
        </message>
        <message>
            <source>Complete a Hyper Jungle Pyramid.</source>
            <translation>Terminez la pyramide de la jungle hyper.</translation>
        </message>
        <message>
            <source>Extreme Jungle</source>
            <translation>Jungle extrême</translation>
        </message>
        <message>
            <source>Complete an Extreme Jungle Pyramid.</source>
            <translation>Terminez la pyramide de la jungle extrême.</translation>
        </message>
        <message>
            <source>Ocean Crab</source>
            <translation>Crabe de l'océan</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 1 puzzle.</source>
            <translation>Résolvez une grille de l'étage 1 de la pyramide de l'océan.</translation>
        </message>
        <message>
            <source>Ocean Lobster</source>
            <translation>Homard de l'océan</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 2 puzzle.</source>
            <translation>Résolvez une grille de l'étage 2 de la pyramide de l'océan.</translation>
        </message>
        <message>
            <source>Ocean Octopus</source>
            <translation>Pieuvre de l'océan</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 3 puzzle.</source>
            <translation>Résolvez une grille de l'étage 3 de la pyramide de l'océan.</translation>
        </message>
        <message>
            <source>Ocean Turtle</source>
            <translation>Tortue de l'océan</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 4 puzzle.</source>
            <translation>Résolvez une grille de l'étage 4 de la pyramide de l'océan.</translation>
        </message>
        <message>
            <source>Ocean Seal</source>
            <translation>Phoque de l'océan</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 5 puzzle.</source>
            <translation>Résolvez une grille de l'étage 5 de la pyramide de l'océan.</translation>
        </message>
        <message>
            <source>Ocean Dolphin</source>
            <translation>Dauphin de l'océan</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 6 puzzle.</source>
            <translation>Résolvez une grille de l'étage 6 de la pyramide de l'océan.</translation>
        </message>
        <message>
            <source>Ocean Shark</source>
            <translation>Requin de l'océan</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 7 puzzle.</source>
            <translation>Résolvez une grille de l'étage 7 de la pyramide de l'océan.</translation>
        </message>
        <message>
            <source>Ocean Whale</source>
            <translation>Baleine de l'océan</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 8 puzzle.</source>
            <translation>Résolvez une grille de l'étage 8 de la pyramide de l'océan.</translation>
        </message>
        <message>
            <source>Advanced Ocean</source>
            <translation>Océan avancée</translation>
        </message>
        <message>
            <source>Complete an Advanced Ocean Pyramid.</source>
            <translation>Terminez la pyramide de l'océan avancée.</translation>
        </message>
        <message>
            <source>Ultra Ocean</source>
            <translation>Océan ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Ocean Pyramid.</source>
            <translation>Terminez la pyramide de l'océan ultra.</translation>
        </message>
        <message>
            <source>Hyper Ocean</source>
            <translation>Océan hyper</translation>
        </message>
        <message>
            <source>Complete a Hyper Ocean Pyramid.</source>
            <translation>Terminez la pyramide de l'océan hyper.</translation>
        </message>
        <message>
            <source>Extreme Ocean</source>
            <translation>Océan extrême</translation>
        </message>
        <message>
            <source>Complete an Extreme Ocean Pyramid.</source>
            <translation>Terminez la pyramide de l'océan extrême.</translation>
        </message>
        <message>
            <source>Mountain Chinchilla</source>
            <translation>Chinchilla de la montagne</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 1 puzzle.</source>
            <translation>Résolvez une grille de l'étage 1 de la pyramide de la montagne.</translation>
        </message>
        <message>
            <source>Mountain Eagle</source>
            <translation>Aigle de la montagne</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 2 puzzle.</source>
            <translation>Résolvez une grille de l'étage 2 de la pyramide de la montagne.</translation>
        </message>
        <message>
            <source>Mountain Deer</source>
            <translation>Cerf de la montagne</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 3 puzzle.</source>
            <translation>Résolvez une grille de l'étage 3 de la pyramide de la montagne.</translation>
        </message>
        <message>
            <source>Mountain Panda</source>
            <translation>Panda de la montagne</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 4 puzzle.</source>
            <translation>Résolvez une grille de l'étage 4 de la pyramide de la montagne.</translation>
        </message>
        <message>
            <source>Mountain Wolf</source>
            <translation>Loup de la montagne</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 5 puzzle.</source>
            <translation>Résolvez une grille de l'étage 5 de la pyramide de la montagne.</translation>
        </message>
        <message>
            <source>Mountain Cougar</source>
            <translation>Puma de la montagne</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 6 puzzle.</source>
            <translation>Résolvez une grille de l'étage 6 de la pyramide de la montagne.</translation>
        </message>
        <message>
            <source>Mountain Leopard</source>
            <translation>Léopard de la montagne</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 7 puzzle.</source>
            <translation>Résolvez une grille de l'étage 7 de la pyramide de la montagne.</translation>
        </message>
        <message>
            <source>Mountain Bear</source>
            <translation>Ours de la montagne</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 8 puzzle.</source>
            <translation>Résolvez une grille de l'étage 8 de la pyramide de la montagne.</translation>
        </message>
        <message>
            <source>Advanced Mountain</source>
            <translation>Montagne avancée</translation>
        </message>
        <message>
            <source>Complete an Advanced Mountain Pyramid.</source>
            <translation>Terminez la pyramide de la montagne avancée.</translation>
        </message>
        <message>
            <source>Ultra Mountain</source>
            <translation>Montagne ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Mountain Pyramid.</source>
            <translation>Terminez la pyramide de la montagne ultra.</translation>
        </message>
        <message>
            <source>Hyper Mountain</source>
            <translation>Montagne hyper</translation>
        </message>
        <message>
            <source>Complete a Hyper Mountain Pyramid.</source>
            <translation>Terminez la pyramide de la montagne hyper.</translation>
        </message>
        <message>
            <source>Extreme Mountain</source>
            <translation>Montagne extrême</translation>
        </message>
        <message>
            <source>Complete an Extreme Mountain Pyramid.</source>
            <translation>Terminez la pyramide de la montagne extrême.</translation>
        </message>
        <message>
            <source>Desert Gecko</source>
            <translation>Gecko du désert</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 1 puzzle.</source>
            <translation>Résolvez une grille de l'étage 1 de la pyramide du désert.</translation>
        </message>
        <message>
            <source>Desert Hawk</source>
            <translation>Faucon du désert</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 2 puzzle.</source>
            <translation>Résolvez une grille de l'étage 2 de la pyramide du désert.</translation>
        </message>
        <message>
            <source>Desert Armadillo</source>
            <translation>Tatou du désert</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 3 puzzle.</source>
            <translation>Résolvez une grille de l'étage 3 de la pyramide du désert.</translation>
        </message>
        <message>
            <source>Desert Ostrich</source>
            <translation>Autruche du désert</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 4 puzzle.</source>
            <translation>Résolvez une grille de l'étage 4 de la pyramide du désert.</translation>
        </message>
        <message>
            <source>Desert Kangaroo</source>
            <translation>Kangourou du désert</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 5 puzzle.</source>
            <translation>Résolvez une grille de l'étage 5 de la pyramide du désert.</translation>
        </message>
        <message>
            <source>Desert Camel</source>
            <translation>Chameau du désert</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 6 puzzle.</source>
            <translation>Résolvez une grille de l'étage 6 de la pyramide du désert.</translation>
        </message>
        <message>
            <source>Desert Elephant</source>
            <translation>Éléphant du désert</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 7 puzzle.</source>
            <translation>Résolvez une grille de l'étage 7 de la pyramide du désert.</translation>
        </message>
        <message>
            <source>Desert Lion</source>
            <translation>Lion du désert</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 8 puzzle.</source>
            <translation>Résolvez une grille de l'étage 8 de la pyramide du désert.</translation>
        </message>
        <message>
            <source>Advanced Desert</source>
            <translation>Désert avancée</translation>
        </message>
        <message>
            <source>Complete an Advanced Desert Pyramid.</source>
            <translation>Terminez la pyramide du désert avancée.</translation>
        </message>
        <message>
            <source>Ultra Desert</source>
            <translation>Désert ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Desert Pyramid.</source>
            <translation>Terminez la pyramide du désert ultra.</translation>
        </message>
        <message>
            <source>Hyper Desert</source>
            <translation>Désert hyper</translation>
        </message>
        <message>
            <source>Complete a Hyper Desert Pyramid.</source>
            <translation>Terminez la pyramide du désert hyper.</translation>
        </message>
        <message>
            <source>Extreme Desert</source>
            <translation>Désert extrême</translation>
        </message>
        <message>
            <source>Complete an Extreme Desert Pyramid.</source>
            <translation>Terminez la pyramide du désert extrême.</translation>
        </message>
        <message>
            <source>Arctic Rabbit</source>
            <translation>Lièvre de l'Arctique</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 1 puzzle.</source>
            <translation>Résolvez une grille de l'étage 1 de la pyramide de l'Arctique.</translation>
        </message>
        <message>
            <source>Arctic Otter</source>
            <translation>Loutre de l'Arctique</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 2 puzzle.</source>
            <translation>Résolvez une grille de l'étage 2 de la pyramide de l'Arctique.</translation>
        </message>
        <message>
            <source>Arctic Fox</source>
            <translation>Renard de l'Arctique</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 3 puzzle.</source>
            <translation>Résolvez une grille de l'étage 3 de la pyramide de l'Arctique.</translation>
        </message>
        <message>
            <source>Arctic Wolverine</source>
            <translation>Glouton de l'Arctique</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 4 puzzle.</source>
            <translation>Résolvez une grille de l'étage 4 de la pyramide de l'Arctique.</translation>
        </message>
        <message>
            <source>Arctic Reindeer</source>
            <translation>Renne de l'Arctique</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 5 puzzle.</source>
            <translation>Résolvez une grille de l'étage 5 de la pyramide de l'Arctique.</translation>
        </message>
        <message>
            <source>Arctic Moose</source>
            <translation>Élan de l'Arctique</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 6 puzzle.</source>
            <translation>Résolvez une grille de l'étage 6 de la pyramide de l'Arctique.</translation>
        </message>
        <message>
            <source>Arctic Shark</source>
            <translation>Requin de l'Arctique</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 7 puzzle.</source>
            <translation>Résolvez une grille de l'étage 7 de la pyramide de l'Arctique.</translation>
        </message>
        <message>
            <source>Arctic Walrus</source>
            <translation>Morse de l'Arctique</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 8 puzzle.</source>
            <translation>Résolvez une grille de l'étage 8 de la pyramide de l'Arctique.</translation>
        </message>
        <message>
            <source>Advanced Arctic</source>
            <translation>Arctique avancée</translation>
        </message>
        <message>
            <source>Complete an Advanced Arctic Pyramid.</source>
            <translation>Terminez la pyramide de l'Arctique avancée.</translation>
        </message>
        <message>
            <source>Ultra Arctic</source>
            <translation>Arctique ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Arctic Pyramid.</source>
            <translation>Terminez la pyramide de l'Arctique ultra.</translation>
        </message>
        <message>
            <source>Hyper Arctic</source>
            <translation>Arctique hyper</translation>
        </message>
        <message>
            <source>Complete a Hyper Arctic Pyramid.</source>
            <translation>Terminez la pyramide de l'Arctique hyper.</translation>
        </message>
        <message>
            <source>Extreme Arctic</source>
            <translation>Arctique extrême</translation>
        </message>
        <message>
            <source>Complete an Extreme Arctic Pyramid.</source>
            <translation>Terminez la pyramide de l'Arctique extrême.</translation>
        </message>
        <message>
            <source>Volcano Firefly</source>
            <translation>Luciole du volcan</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 1 puzzle.</source>
            <translation>Résolvez une grille de l'étage 1 de la pyramide du volcan.</translation>
        </message>
        <message>
            <source>Volcano Lizard</source>
            <translation>Lézard du volcan</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 2 puzzle.</source>
            <translation>Résolvez une grille de l'étage 2 de la pyramide du volcan.</translation>
        </message>
        <message>
            <source>Volcano Dwarf</source>
            <translation>Nain du volcan</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 3 puzzle.</source>
            <translation>Résolvez une grille de l'étage 3 de la pyramide du volcan.</translation>
        </message>
        <message>
            <source>Volcano Golem</source>
            <translation>Golem du volcan</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 4 puzzle.</source>
            <translation>Résolvez une grille de l'étage 4 de la pyramide du volcan.</translation>
        </message>
        <message>
            <source>Volcano Salamander</source>
            <translation>Salamandre du volcan</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 5 puzzle.</source>
            <translation>Résolvez une grille de l'étage 5 de la pyramide du volcan.</translation>
        </message>
        <message>
            <source>Volcano Phoenix</source>
            <translation>Phénix du volcan</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 6 puzzle.</source>
            <translation>Résolvez une grille de l'étage 6 de la pyramide du volcan.</translation>
        </message>
        <message>
            <source>Volcano Giant</source>
            <translation>Géant du volcan</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 7 puzzle.</source>
            <translation>Résolvez une grille de l'étage 7 de la pyramide du volcan.</translation>
        </message>
        <message>
            <source>Volcano Dragon</source>
            <translation>Dragon du volcan</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 8 puzzle.</source>
            <translation>Résolvez une grille de l'étage 8 de la pyramide du volcan.</translation>
        </message>
        <message>
            <source>Advanced Volcano</source>
            <translation>Volcan avancée</translation>
        </message>
        <message>
            <source>Complete an Advanced Volcano Pyramid.</source>
            <translation>Terminez la pyramide du volcan avancée.</translation>
        </message>
        <message>
            <source>Ultra Volcano</source>
            <translation>Volcan ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Volcano Pyramid.</source>
            <translation>Terminez la pyramide du volcan ultra.</translation>
        </message>
        <message>
            <source>Hyper Volcano</source>
            <translation>Volcan hyper</translation>
        </message>
        <message>
            <source>Complete a Hyper Volcano Pyramid.</source>
            <translation>Terminez la pyramide du volcan hyper.</translation>
        </message>
        <message>
            <source>Extreme Volcano</source>
            <translation>Volcan extrême</translation>
        </message>
        <message>
            <source>Complete an Extreme Volcano Pyramid.</source>
            <translation>Terminez la pyramide du volcan extrême.</translation>
        </message>
        <message>
            <source>Apprentice Solver</source>
            <translation>Apprenti</translation>
        </message>
        <message>
            <source>Complete a gentle Sudoku puzzle.</source>
            <translation>Résolvez un sudoku doux.</translation>
        </message>
        <message>
            <source>Capable Solver</source>
            <translation>Habile</translation>
        </message>
        <message>
            <source>Complete an easy Sudoku puzzle.</source>
            <translation>Résolvez un sudoku facile.</translation>
        </message>
        <message>
            <source>Talented Solver</source>
            <translation>Talentueux</translation>
        </message>
        <message>
            <source>Complete a medium Sudoku puzzle.</source>
            <translation>Résolvez un sudoku moyen.</translation>
        </message>
        <message>
            <source>Adept Solver</source>
            <translation>Adepte</translation>
        </message>
        <message>
            <source>Complete a hard Sudoku puzzle.</source>
            <translation>Résolvez un sudoku difficile.</translation>
        </message>
        <message>
            <source>Expert Solver</source>
            <translation>Expert</translation>
        </message>
        <message>
            <source>Complete a master Sudoku puzzle.</source>
            <translation>Résolvez un sudoku maître.</translation>
        </message>
        <message>
            <source>Few Complete</source>
            <translation>Quelques-unes</translation>
        </message>
        <message>
            <source>Complete 5 Sudoku puzzles.</source>
            <translation>Résolvez 5 sudokus.</translation>
        </message>
        <message>
            <source>Several Complete</source>
            <translation>Plusieurs</translation>
        </message>
        <message>
            <source>Complete 10 Sudoku puzzles.</source>
            <translation>Résolvez 10 sudokus.</translation>
        </message>
        <message>
            <source>Loads Complete</source>
            <translation>Beaucoup</translation>
        </message>
        <message>
            <source>Complete 20 Sudoku puzzles.</source>
            <translation>Résolvez 20 sudokus.</translation>
        </message>
        <message>
            <source>Many Complete</source>
            <translation>Nombreuses</translation>
        </message>
        <message>
            <source>Complete 50 Sudoku puzzles.</source>
            <translation>Résolvez 50 sudokus.</translation>
        </message>
        <message>
            <source>Numerous Complete</source>
            <translation>Innombrables</translation>
        </message>
        <message>
            <source>Complete 100 Sudoku puzzles.</source>
            <translation>Résolvez 100 sudokus.</translation>
        </message>
        <message>
            <source>Multitude Complete</source>
            <translation>Multitude</translation>
        </message>
        <message>
            <source>Complete 200 Sudoku puzzles.</source>
            <translation>Résolvez 200 sudokus.</translation>
        </message>
        <message>
            <source>Mass Complete</source>
            <translation>Des masses</translation>
        </message>
        <message>
            <source>Complete 500 Sudoku puzzles.</source>
            <translation>Résolvez 500 sudokus.</translation>
        </message>
        <message>
            <source>Grand Complete</source>
            <translation>Grand total</translation>
        </message>
        <message>
            <source>Complete 1000 Sudoku puzzles.</source>
            <translation>Résolvez 1000 sudokus.</translation>
        </message>
        <message>
            <source>Speedy Hare</source>
            <translation>Lièvre rapide</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 20 minutes.</source>
            <translation>Résolvez un sudoku en 20 minutes.</translation>
        </message>
        <message>
            <source>Speedy Falcon</source>
            <translation>Faucon rapide</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 10 minutes.</source>
            <translation>Résolvez un sudoku en 10 minutes.</translation>
        </message>
        <message>
            <source>Speedy Antelope</source>
            <translation>Antilope rapide</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 5 minutes.</source>
            <translation>Résolvez un sudoku en 5 minutes.</translation>
        </message>
        <message>
            <source>Speedy Gazelle</source>
            <translation>Gazelle rapide</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 3 minutes.</source>
            <translation>Résolvez un sudoku en 3 minutes.</translation>
        </message>
        <message>
            <source>Speedy Jaguar</source>
            <translation>Jaguar rapide</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 2 minutes.</source>
            <translation>Résolvez un sudoku en 2 minutes.</translation>
        </message>
        <message>
            <source>Star Light</source>
            <translation>Lueur d'étoile</translation>
        </message>
        <message>
            <source>Get a star by completing a daily Sudoku.</source>
            <translation>Gagnez une étoile avec un sudoku du jour.</translation>
        </message>
        <message>
            <source>Star System</source>
            <translation>Système stellaire</translation>
        </message>
        <message>
            <source>Get 5 stars by completing daily Sudokus.</source>
            <translation>Gagnez 5 étoiles avec les sudokus du jour.</translation>
        </message>
        <message>
            <source>Star Cluster</source>
            <translation>Amas d'étoiles</translation>
        </message>
        <message>
            <source>Get 10 stars by completing daily Sudokus.</source>
            <translation>Gagnez 10 étoiles avec les sudokus du jour.</translation>
        </message>
        <message>
            <source>Star Nova</source>
            <translation>Nova</translation>
        </message>
        <message>
            <source>Get 20 stars by completing daily Sudokus.</source>
            <translation>Gagnez 20 étoiles avec les sudokus du jour.</translation>
        </message>
        <message>
            <source>Star Quasar</source>
            <translation>Quasar</translation>
        </message>
        <message>
            <source>Get 50 stars by completing daily Sudokus.</source>
            <translation>Gagnez 50 étoiles avec les sudokus du jour.</translation>
        </message>
        <message>
            <source>Star Cosmos</source>
            <translation>Cosmos</translation>
        </message>
        <message>
            <source>Get 100 stars by completing daily Sudokus.</source>
            <translation>Gagnez 100 étoiles avec les sudokus du jour.</translation>
        </message>
        <message>
            <source>Star Universe</source>
            <translation>Univers</translation>
        </message>
        <message>
            <source>Get 150 stars by completing daily Sudokus.</source>
            <translation>Gagnez 150 étoiles avec les sudokus du jour.</translation>
        </message>
        <message>
            <source>Star Multiverse</source>
            <translation>Multivers</translation>
        </message>
        <message>
            <source>Get 250 stars by completing daily Sudokus.</source>
            <translation>Gagnez 250 étoiles avec les sudokus du jour.</translation>
        </message>
        <message>
            <source>Custom Maker</source>
            <translation>Créateur</translation>
        </message>
        <message>
            <source>Enter and save a valid custom Sudoku</source>
            <translation>Saisissez et gardez un sudoku perso valable</translation>
        </message>
        <message>
            <source>Custom Player</source>
            <translation>Joueur perso</translation>
        </message>
        <message>
            <source>Play a saved custom Sudoku.</source>
            <translation>Jouez un sudoku perso gardé.</translation>
        </message>
        <message>
            <source>Custom Solver</source>
            <translation>Résolveur perso</translation>
        </message>
        <message>
            <source>Complete a saved custom Sudoku.</source>
            <translation>Résolvez un sudoku perso gardé.</translation>
        </message>
        <message>
            <source>Guide Seeker</source>
            <translation>Chercheur de guide</translation>
        </message>
        <message>
            <source>Use a hint point to get a hint.</source>
            <translation>Utilisez un point d'indice pour un indice.</translation>
        </message>
        <message>
            <source>History Seeker</source>
            <translation>Chercheur d'histoire</translation>
        </message>
        <message>
            <source>Use the Sudoku solver to solve a puzzle #.</source>
            <translation>Faites résoudre une grille par numéro au solveur.</translation>
        </message>
        <message>
            <source>Mystery Seeker</source>
            <translation>Chercheur de mystère</translation>
        </message>
        <message>
            <source>Use the Sudoku solver to solve entered puzzle.</source>
            <translation>Faites résoudre une grille saisie au solveur.</translation>
        </message>
    </context>
    <context>
        <name>AdBadge</name>
        <message>
            <source>Ad</source>
            <translation>Pub</translation>
        </message>
    </context>
    <context>
        <name>AdBanner</name>
        <message>
            <source>Advert: %1</source>
            <translation>Publicité : %1</translation>
        </message>
    </context>
    <context>
        <name>AdFullScreenFrame</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>AdManager</name>
        <message>
            <source>No advert is currently available</source>
            <translation>Aucune publicité disponible pour l'instant</translation>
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
            <translation>Par les créateurs de Numerella</translation>
        </message>
        <message>
            <source>A tip from Numerella</source>
            <translation>Une astuce de Numerella</translation>
        </message>
    </context>
    <context>
        <name>Cell</name>
        <message>
            <source>Row %1, column %2</source>
            <translation>Ligne %1, colonne %2</translation>
        </message>
        <message>
            <source>%1, given</source>
            <translation>%1, donné</translation>
        </message>
        <message>
            <source>%1, revealed</source>
            <translation>%1, révélé</translation>
        </message>
        <message>
            <source>empty, notes %1</source>
            <translation>vide, notes %1</translation>
        </message>
        <message>
            <source>empty</source>
            <translation>vide</translation>
        </message>
        <message>
            <source>clashes</source>
            <translation>en conflit</translation>
        </message>
        <message>
            <source>marked by the hint</source>
            <translation>marquée par l'indice</translation>
        </message>
    </context>
    <context>
        <name>CustomMenu</name>
        <message>
            <source>CUSTOM</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>SUDOKU</source>
            <translation>PERSO</translation>
        </message>
        <message>
            <source>Play by Number</source>
            <translation>Jouer par numéro</translation>
        </message>
    </context>
    <context>
        <name>CustomMenuController</name>
        <message>
            <source>Continue with current
puzzle #%1 ?</source>
            <translation>Continuer la grille
en cours n° %1 ?</translation>
        </message>
        <message>
            <source>Enter the unique reference of
the puzzle you wish to play.</source>
            <translation>Entrez le numéro de la grille
que vous voulez jouer.</translation>
        </message>
    </context>
    <context>
        <name>DailyLevelCard</name>
        <message>
            <source>Daily puzzle, %1</source>
            <translation>Grille du jour, %1</translation>
        </message>
    </context>
    <context>
        <name>DailyMenu</name>
        <message>
            <source>DAILY</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>SUDOKU</source>
            <translation>DU JOUR</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Doux</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Facile</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maître</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Hier</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistiques</translation>
        </message>
    </context>
    <context>
        <name>DailyReward</name>
        <message>
            <source>Daily
Reward</source>
            <translation>Récompense
du jour</translation>
        </message>
        <message>
            <source>Daily Reward</source>
            <translation>Récompense du jour</translation>
        </message>
        <message>
            <source>SPIN</source>
            <translation>TOURNER</translation>
        </message>
        <message>
            <source>Spin the wheel</source>
            <translation>Tourner la roue</translation>
        </message>
    </context>
    <context>
        <name>DailyRewardController</name>
        <message>
            <source>Won a solve ticket!</source>
            <translation>Un ticket de solution gagné !</translation>
        </message>
        <message>
            <source>Won a hint point!</source>
            <translation>Un point d'indice gagné !</translation>
        </message>
        <message>
            <source>Won %1 hint points!</source>
            <translation>%1 points d'indice gagnés !</translation>
        </message>
        <message>
            <source>

Watch a complete advert
to get second spin?</source>
            <translation>

Regarder une publicité entière
pour un second tour ?</translation>
        </message>
        <message>
            <source>Advert skipped and not watched</source>
            <translation>Publicité passée et non regardée</translation>
        </message>
    </context>
    <context>
        <name>DailyStats</name>
        <message>
            <source>No stars yet</source>
            <translation>Pas encore d'étoile</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Doux</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Facile</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maître</translation>
        </message>
        <message>
            <source>All Levels</source>
            <translation>Tous niveaux</translation>
        </message>
        <message>
            <source>Daily Stars</source>
            <translation>Étoiles du jour</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Revoir</translation>
        </message>
    </context>
    <context>
        <name>DailyStatsController</name>
        <message>
            <source>Today</source>
            <translation>Aujourd'hui</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Hier</translation>
        </message>
        <message>
            <source>%1 days ago</source>
            <translation>il y a %1 jours</translation>
        </message>
        <message>
            <source>Last solved
%1</source>
            <translation>Dernière résolue
%1</translation>
        </message>
    </context>
    <context>
        <name>DialogKey</name>
        <message>
            <source>Delete</source>
            <translation>Effacer</translation>
        </message>
    </context>
    <context>
        <name>DisplayNames</name>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Doux</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Facile</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maître</translation>
        </message>
        <message>
            <source>Jungle</source>
            <translation>Jungle</translation>
        </message>
        <message>
            <source>Ocean</source>
            <translation>Océan</translation>
        </message>
        <message>
            <source>Mountain</source>
            <translation>Montagne</translation>
        </message>
        <message>
            <source>Desert</source>
            <translation>Désert</translation>
        </message>
        <message>
            <source>Arctic</source>
            <translation>Arctique</translation>
        </message>
        <message>
            <source>Volcano</source>
            <translation>Volcan</translation>
        </message>
        <message>
            <source>Pyramid</source>
            <translation>Pyramide</translation>
        </message>
        <message>
            <source>Puzzle</source>
            <translation>Grille</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avancé</translation>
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
            <translation>Extrême</translation>
        </message>
    </context>
    <context>
        <name>FullScreenAdController</name>
        <message>
            <source>Reward earned</source>
            <translation>Récompense gagnée</translation>
        </message>
        <message>
            <source>Reward in %1 s</source>
            <translation>Récompense dans %1 s</translation>
        </message>
    </context>
    <context>
        <name>GameManagerController</name>
        <message>
            <source>&lt;b&gt;Enjoying Numerella?&lt;/b&gt;
A rating on Google Play helps other players find it.</source>
            <translation>&lt;b&gt;Numerella vous plaît ?&lt;/b&gt;
Une note sur Google Play aide d'autres joueurs à le trouver.</translation>
        </message>
        <message>
            <source>Paste or type a puzzle: its code, its reference number, or its 81 cells with . or 0 for a blank.</source>
            <translation>Collez ou tapez une grille : son code, son numéro ou ses 81 cases avec . ou 0 pour une case vide.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Can't save right now&lt;/b&gt;
The device may be out of space. Keep playing: your progress will be saved as soon as there is room.</source>
            <translation>&lt;b&gt;Impossible d'enregistrer pour l'instant&lt;/b&gt;
L'appareil manque peut-être de place. Continuez à jouer : votre progression sera enregistrée dès qu'il y aura de la place.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Some progress could not be read&lt;/b&gt;
A copy of it was kept in the game's data folder, so nothing was thrown away.</source>
            <translation>&lt;b&gt;Une partie de la progression est illisible&lt;/b&gt;
Une copie en est gardée dans le dossier de données du jeu : rien n'a été jeté.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Saved progress was damaged&lt;/b&gt;
Everything that could still be read was kept. The damaged file is kept as %1 in the game's data folder.</source>
            <translation>&lt;b&gt;La progression enregistrée était endommagée&lt;/b&gt;
Tout ce qui pouvait encore être lu a été gardé. Le fichier endommagé est gardé sous le nom %1 dans le dossier de données du jeu.</translation>
        </message>
    </context>
    <context>
        <name>HelpItem</name>
        <message>
            <source>Open Settings</source>
            <translation>Ouvrir les réglages</translation>
        </message>
    </context>
    <context>
        <name>HelpPanel</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Confidentialité</translation>
        </message>
    </context>
    <context>
        <name>HouseAds</name>
        <message>
            <source>Try the daily puzzles</source>
            <translation>Essayez les grilles du jour</translation>
        </message>
        <message>
            <source>Five new puzzles every day</source>
            <translation>Cinq grilles neuves par jour</translation>
        </message>
        <message>
            <source>Five fresh puzzles every day, one for each level and the same for every player. Solve one for a star and a spin of the reward wheel.</source>
            <translation>Cinq nouvelles grilles chaque jour, une par niveau et les mêmes pour tous. Résolvez-en une pour une étoile et un tour de roue.</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>Compris</translation>
        </message>
        <message>
            <source>Kakuro Kingdom</source>
            <translation>Kakuro Kingdom</translation>
        </message>
        <message>
            <source>Crossword sums for number lovers</source>
            <translation>Des sommes croisées pour les fans de chiffres</translation>
        </message>
        <message>
            <source>Fill every run of cells to its total. Hundreds of hand-graded kakuro puzzles from the makers of Numerella.</source>
            <translation>Remplissez chaque suite de cases jusqu'à son total. Des centaines de kakuros classés à la main, par les créateurs de Numerella.</translation>
        </message>
        <message>
            <source>Get it</source>
            <translation>Obtenir</translation>
        </message>
        <message>
            <source>Play the Sudoku Pyramids</source>
            <translation>Jouez aux pyramides sudoku</translation>
        </message>
        <message>
            <source>Six towers, one brick at a time</source>
            <translation>Six tours, brique par brique</translation>
        </message>
        <message>
            <source>Build six towers brick by brick. Every brick is a puzzle, and every level of a tower is a little harder than the last.</source>
            <translation>Construisez six tours brique par brique. Chaque brique est une grille, et chaque niveau d'une tour est un peu plus dur que le précédent.</translation>
        </message>
        <message>
            <source>Nonogram Nights</source>
            <translation>Nonogram Nights</translation>
        </message>
        <message>
            <source>Paint hidden pictures with logic</source>
            <translation>Peignez des images avec logique</translation>
        </message>
        <message>
            <source>Shade the cells the number clues ask for and watch a picture appear. Calm, clever puzzles that never need a guess.</source>
            <translation>Noircissez les cases que demandent les chiffres et voyez une image apparaître. Des grilles calmes et malignes, sans jamais deviner.</translation>
        </message>
        <message>
            <source>Stuck? Ask for a hint</source>
            <translation>Bloqué ? Demandez un indice</translation>
        </message>
        <message>
            <source>Assist shows where to look next</source>
            <translation>L'aide montre où regarder</translation>
        </message>
        <message>
            <source>Assist first marks the cell to look at, then explains why, and only then reveals the digit.</source>
            <translation>L'aide marque d'abord la case à regarder, explique ensuite pourquoi, et ne révèle le chiffre qu'à la fin.</translation>
        </message>
        <message>
            <source>Killer Cages</source>
            <translation>Killer Cages</translation>
        </message>
        <message>
            <source>Sudoku with sums</source>
            <translation>Le sudoku avec des sommes</translation>
        </message>
        <message>
            <source>Classic sudoku rules, and every dashed cage adds up to its number. From gentle to fiendish, from the makers of Numerella.</source>
            <translation>Les règles du sudoku classique, et chaque cage en pointillés fait la somme de son nombre. Du plus doux au diabolique, par les créateurs de Numerella.</translation>
        </message>
        <message>
            <source>Make your own puzzles</source>
            <translation>Créez vos propres grilles</translation>
        </message>
        <message>
            <source>Type in any puzzle and play it</source>
            <translation>Saisissez une grille et jouez-la</translation>
        </message>
        <message>
            <source>Type in a puzzle from a newspaper or a friend: the game checks as you type that it has exactly one solution.</source>
            <translation>Saisissez une grille d'un journal ou d'un ami : le jeu vérifie pendant la saisie qu'elle a une seule solution.</translation>
        </message>
    </context>
    <context>
        <name>KeyGrid</name>
        <message>
            <source>Erase</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>%1, %2 left</source>
            <translation>%1, %2 restants</translation>
        </message>
    </context>
    <context>
        <name>KeypadController</name>
        <message>
            <source>%1 Puzzle</source>
            <translation>Niveau %1</translation>
        </message>
        <message>
            <source>Add More Clues</source>
            <translation>Ajoutez des indices</translation>
        </message>
        <message>
            <source>No Valid Solution!</source>
            <translation>Aucune solution !</translation>
        </message>
        <message>
            <source>Already Completed!</source>
            <translation>Déjà complète !</translation>
        </message>
        <message>
            <source>Solved Puzzle</source>
            <translation>Résolue</translation>
        </message>
        <message>
            <source>Solved  %1</source>
            <translation>Résolue  %1</translation>
        </message>
        <message>
            <source>%1  %2</source>
            <translation>%1  %2</translation>
        </message>
        <message>
            <source>%1
Puzzle %2</source>
            <translation>%1
Grille %2</translation>
        </message>
        <message>
            <source>Daily
Puzzle %1</source>
            <translation>Grille du
jour %1</translation>
        </message>
        <message>
            <source>Custom
Puzzle</source>
            <translation>Grille
perso</translation>
        </message>
        <message>
            <source>Puzzle
#%1</source>
            <translation>Grille
n° %1</translation>
        </message>
        <message>
            <source>Custom
Puzzle %1</source>
            <translation>Grille
perso %1</translation>
        </message>
    </context>
    <context>
        <name>LeaderPanel</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Leaderboards</source>
            <translation>Classements</translation>
        </message>
        <message>
            <source>PUZZLES SOLVED</source>
            <translation>GRILLES RÉSOLUES</translation>
        </message>
        <message>
            <source>DAILY AND PYRAMIDS</source>
            <translation>JOUR ET PYRAMIDES</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Se déconnecter</translation>
        </message>
        <message>
            <source>Climb the leaderboards</source>
            <translation>Grimpez dans les classements</translation>
        </message>
        <message>
            <source>Sign in with Google Play Games to post your solved puzzles, daily stars and pyramids, and see how you rank.</source>
            <translation>Connectez-vous à Google Play Jeux pour publier vos grilles, étoiles et pyramides, et voir votre rang.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Se connecter</translation>
        </message>
    </context>
    <context>
        <name>LeaderPanelController</name>
        <message>
            <source>Failed to sign in to
Google Play Game Services</source>
            <translation>Connexion à Google Play
Jeux impossible</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Doux</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Facile</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maître</translation>
        </message>
        <message>
            <source>Daily puzzles</source>
            <translation>Grilles du jour</translation>
        </message>
        <message>
            <source>Pyramids built</source>
            <translation>Pyramides</translation>
        </message>
        <message>
            <source>Pyramid blocks</source>
            <translation>Briques</translation>
        </message>
    </context>
    <context>
        <name>LocalLeaderboard</name>
        <message>
            <source>GAME SERVICES · THIS DEVICE</source>
            <translation>SERVICES DE JEU · CET APPAREIL</translation>
        </message>
        <message>
            <source>You</source>
            <translation>Vous</translation>
        </message>
        <message>
            <source>Your best on this device.</source>
            <translation>Votre record sur cet appareil.</translation>
        </message>
        <message>
            <source>No score yet: solve a puzzle to get on the board.</source>
            <translation>Pas encore de score : résolvez une grille pour entrer au classement.</translation>
        </message>
        <message>
            <source>All boards</source>
            <translation>Toutes</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>%1, best %2</source>
            <translation>%1, record %2</translation>
        </message>
    </context>
    <context>
        <name>LocalLeaderboardController</name>
        <message>
            <source>Leaderboards</source>
            <translation>Classements</translation>
        </message>
        <message>
            <source>Gentle puzzles solved</source>
            <translation>Grilles douces résolues</translation>
        </message>
        <message>
            <source>Easy puzzles solved</source>
            <translation>Grilles faciles résolues</translation>
        </message>
        <message>
            <source>Medium puzzles solved</source>
            <translation>Grilles moyennes résolues</translation>
        </message>
        <message>
            <source>Hard puzzles solved</source>
            <translation>Grilles difficiles résolues</translation>
        </message>
        <message>
            <source>Master puzzles solved</source>
            <translation>Grilles maître résolues</translation>
        </message>
        <message>
            <source>Daily puzzles solved</source>
            <translation>Grilles du jour résolues</translation>
        </message>
        <message>
            <source>Pyramids built</source>
            <translation>Pyramides bâties</translation>
        </message>
        <message>
            <source>Pyramid blocks</source>
            <translation>Briques de pyramide</translation>
        </message>
    </context>
    <context>
        <name>MainMenuController</name>
        <message>
            <source>You start with %1 hint points
and %2 solver tickets. Complete
the daily Sudokus for more.</source>
            <translation>Vous commencez avec %1 points
d'indice et %2 tickets de solution.
Faites les sudokus du jour pour plus.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Don't ask again</source>
            <translation>Ne plus demander</translation>
        </message>
    </context>
    <context>
        <name>MessageBoxController</name>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Rate</source>
            <translation>Noter</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Plus tard</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Revoir</translation>
        </message>
    </context>
    <context>
        <name>ModeMenuBar</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
    </context>
    <context>
        <name>MoreGames</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Autres</translation>
        </message>
        <message>
            <source>Games</source>
            <translation>jeux</translation>
        </message>
        <message>
            <source>Kakuro Kingdom</source>
            <translation>Kakuro Kingdom</translation>
        </message>
        <message>
            <source>Crossword sums: fill every run of cells to its total.</source>
            <translation>Sommes croisées : remplissez chaque suite de cases jusqu'à son total.</translation>
        </message>
        <message>
            <source>Nonogram Nights</source>
            <translation>Nonogram Nights</translation>
        </message>
        <message>
            <source>Paint hidden pictures from the number clues, cell by cell.</source>
            <translation>Peignez des images cachées d'après les chiffres, case par case.</translation>
        </message>
        <message>
            <source>Killer Cages</source>
            <translation>Killer Cages</translation>
        </message>
        <message>
            <source>Sudoku with sums: every dashed cage adds up to its number.</source>
            <translation>Le sudoku avec des sommes : chaque cage en pointillés fait son nombre.</translation>
        </message>
        <message>
            <source>More about %1</source>
            <translation>En savoir plus sur %1</translation>
        </message>
    </context>
    <context>
        <name>NumberInput</name>
        <message>
            <source>Cancel</source>
            <translation>Retour</translation>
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
            <translation>Dernière vue : n° %1</translation>
        </message>
        <message>
            <source>At most 9 digits</source>
            <translation>9 chiffres au plus</translation>
        </message>
    </context>
    <context>
        <name>PasteInput</name>
        <message>
            <source>e.g. AnLua2Td2T… or 4..512..9…</source>
            <translation>ex. AnLua2Td2T… ou 4..512..9…</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>PasteInputController</name>
        <message>
            <source>The clipboard holds no text.</source>
            <translation>Le presse-papiers ne contient pas de texte.</translation>
        </message>
    </context>
    <context>
        <name>PauseButton</name>
        <message>
            <source>Resume</source>
            <translation>Reprendre</translation>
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
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>SUDOKU</source>
            <translation>AU HASARD</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Reprendre</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Doux</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Facile</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maître</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Stats</translation>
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
            <translation>Arrêter la grille n° %1
et en commencer une nouvelle ?</translation>
        </message>
    </context>
    <context>
        <name>PlainStats</name>
        <message>
            <source>Gentle</source>
            <translation>Doux</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Facile</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maître</translation>
        </message>
        <message>
            <source>All Levels</source>
            <translation>Tous niveaux</translation>
        </message>
        <message>
            <source>Random Sudoku</source>
            <translation>Sudoku au hasard</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Revoir</translation>
        </message>
    </context>
    <context>
        <name>PrivacyController</name>
        <message>
            <source>Privacy Policy</source>
            <translation>Confidentialité</translation>
        </message>
        <message>
            <source>This game uses third-party software that may collect and use the personal data described below.</source>
            <translation>Ce jeu utilise des logiciels tiers qui peuvent collecter et utiliser les données personnelles décrites ci-dessous.</translation>
        </message>
        <message>
            <source>Personalized Adverts</source>
            <translation>Publicités personnalisées</translation>
        </message>
        <message>
            <source>For personalized adverts, mobile identifiers along with previously collected or historical data are used to determine or influence the advert selection.</source>
            <translation>Pour les publicités personnalisées, les identifiants mobiles et les données déjà collectées servent à choisir ou à orienter les publicités.</translation>
        </message>
        <message>
            <source>Game Analytics</source>
            <translation>Statistiques de jeu</translation>
        </message>
        <message>
            <source>Game Analytics collects gameplay and device data to improve the game by providing analytics, diagnostic, and usage information to developers.</source>
            <translation>Game Analytics collecte des données de jeu et d'appareil pour améliorer le jeu en fournissant aux développeurs des statistiques, diagnostics et données d'usage.</translation>
        </message>
        <message>
            <source>Game Services</source>
            <translation>Services de jeu</translation>
        </message>
        <message>
            <source>If game services are enabled, then the win information will be recorded against the user to show the win in the leaderboards.</source>
            <translation>Si les services de jeu sont activés, les victoires sont enregistrées pour le joueur afin de les montrer dans les classements.</translation>
        </message>
        <message>
            <source>Third-Party Services Used</source>
            <translation>Services tiers utilisés</translation>
        </message>
        <message>
            <source>Further Information:</source>
            <translation>Plus d'informations :</translation>
        </message>
    </context>
    <context>
        <name>ProgressTransfer</name>
        <message>
            <source>This file is not a Numerella progress backup.</source>
            <translation>Ce fichier n&apos;est pas une sauvegarde de progression de Numerella.</translation>
        </message>
        <message>
            <source>The backup is incomplete: it was cut short.</source>
            <translation>La sauvegarde est incomplète : elle a été tronquée.</translation>
        </message>
        <message>
            <source>The backup is damaged.</source>
            <translation>La sauvegarde est endommagée.</translation>
        </message>
        <message>
            <source>It was made by a newer version of the game (format %1).
Update the game to restore it.</source>
            <translation>Elle a été faite par une version plus récente du jeu (format %1).
Mettez le jeu à jour pour la restaurer.</translation>
        </message>
        <message>
            <source>The backup file is gone.</source>
            <translation>Le fichier de sauvegarde a disparu.</translation>
        </message>
        <message>
            <source>The backup file cannot be read.</source>
            <translation>Le fichier de sauvegarde ne peut pas être lu.</translation>
        </message>
        <message>
            <source>This file is far too large to be a Numerella progress backup.</source>
            <translation>Ce fichier est bien trop gros pour être une sauvegarde de progression de Numerella.</translation>
        </message>
        <message>
            <source>Your current progress could not be saved first:
%1
Nothing was changed.</source>
            <translation>Votre progression actuelle n&apos;a pas pu être sauvegardée d&apos;abord :
%1
Rien n&apos;a été modifié.</translation>
        </message>
        <message>
            <source>The backup could not be written to this device&apos;s storage.
Your progress before the restore is kept in
%1</source>
            <translation>La sauvegarde n&apos;a pas pu être écrite dans la mémoire de cet appareil.
Votre progression d&apos;avant la restauration est conservée dans
%1</translation>
        </message>
        <message>
            <source>The backup cannot be restored.
Nothing was changed.</source>
            <translation>La sauvegarde ne peut pas être restaurée.
Rien n&apos;a été modifié.</translation>
        </message>
        <message>
            <source>%1 saved puzzle</source>
            <translation>%1 grille enregistrée</translation>
        </message>
        <message>
            <source>%1 saved puzzles</source>
            <translation>%1 grilles enregistrées</translation>
        </message>
        <message>
            <source>no readable progress, %1</source>
            <translation>aucune progression lisible, %1</translation>
        </message>
        <message>
            <source>%1, %2, %3, %4</source>
            <translation>%1, %2, %3, %4</translation>
        </message>
        <message>
            <source>%1 puzzle solved</source>
            <translation>%1 grille résolue</translation>
        </message>
        <message>
            <source>%1 puzzles solved</source>
            <translation>%1 grilles résolues</translation>
        </message>
        <message>
            <source>%1 daily star</source>
            <translation>%1 étoile du jour</translation>
        </message>
        <message>
            <source>%1 daily stars</source>
            <translation>%1 étoiles du jour</translation>
        </message>
        <message>
            <source>%1 pyramid brick</source>
            <translation>%1 brique de pyramide</translation>
        </message>
        <message>
            <source>%1 pyramid bricks</source>
            <translation>%1 briques de pyramide</translation>
        </message>
        <message>
            <source>no readable progress</source>
            <translation>aucune progression lisible</translation>
        </message>
        <message>
            <source>%1 solved, %2, %3</source>
            <translation>%1 résolues, %2, %3</translation>
        </message>
        <message>
            <source>%1 star</source>
            <translation>%1 étoile</translation>
        </message>
        <message>
            <source>%1 stars</source>
            <translation>%1 étoiles</translation>
        </message>
        <message>
            <source>%1 brick</source>
            <translation>%1 brique</translation>
        </message>
        <message>
            <source>%1 bricks</source>
            <translation>%1 briques</translation>
        </message>
        <message>
            <source>The backup could not be written:
%1</source>
            <translation>La sauvegarde n'a pas pu être écrite :
%1</translation>
        </message>
        <message>
            <source>Progress backed up:
%1

Saved to
%2</source>
            <translation>Progression sauvegardée :
%1

Enregistrée dans
%2</translation>
        </message>
        <message>
            <source>Leave the puzzle first:
progress is restored from the main menu's settings.</source>
            <translation>Quittez d'abord la grille :
la progression se restaure depuis les réglages du menu principal.</translation>
        </message>
        <message>
            <source>No backup found.
Put a backup file in
%1
to restore it.</source>
            <translation>Aucune sauvegarde trouvée.
Placez un fichier de sauvegarde dans
%1
pour la restaurer.</translation>
        </message>
        <message>
            <source>The backup of %1 cannot be restored.
%2
Nothing was changed.</source>
            <translation>La sauvegarde du %1 ne peut pas être restaurée.
%2
Rien n'a été modifié.</translation>
        </message>
        <message>
            <source>Restore the backup of %1?

This device: %2
Backup: %3

It replaces everything here; your current progress is kept in a file first.</source>
            <translation>Restaurer la sauvegarde du %1 ?

Cet appareil : %2
Sauvegarde : %3

Elle remplace tout ici ; votre progression actuelle est d'abord gardée dans un fichier.</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Progress restored:
%1

Your earlier progress is kept in
%2</source>
            <translation>Progression restaurée :
%1

Votre progression précédente est gardée dans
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
            <translation>En pause</translation>
        </message>
        <message>
            <source>The clock stands still.
Tap the play button to go on.</source>
            <translation>Le chrono est arrêté.
Touchez le bouton lecture pour reprendre.</translation>
        </message>
    </context>
    <context>
        <name>PuzzleController</name>
        <message>
            <source>The puzzle currently has no valid solutions. There must be an mistake somewhere.</source>
            <translation>La grille n'a pour l'instant aucune solution valable. Il y a une erreur quelque part.</translation>
        </message>
        <message>
            <source>The puzzle has been solved.
Do you want to start a new puzzle?</source>
            <translation>La grille est résolue.
Voulez-vous en commencer une autre ?</translation>
        </message>
        <message>
            <source>Do you really want to clear the whole puzzle?</source>
            <translation>Voulez-vous vraiment vider toute la grille ?</translation>
        </message>
        <message>
            <source>Congratulations.

Puzzle successfully solved.</source>
            <translation>Bravo !

Grille résolue.</translation>
        </message>
        <message>
            <source>Do you wish to do
another custom puzzle?</source>
            <translation>Faire une autre
grille perso ?</translation>
        </message>
        <message>
            <source>Do you wish to do
another daily puzzle?</source>
            <translation>Faire une autre
grille du jour ?</translation>
        </message>
        <message>
            <source>Do you wish to do
another pyramid puzzle?</source>
            <translation>Faire une autre
grille de pyramide ?</translation>
        </message>
        <message>
            <source>Do you wish to do
another gentle puzzle?</source>
            <translation>Faire une autre
grille douce ?</translation>
        </message>
        <message>
            <source>Do you wish to do
another easy puzzle?</source>
            <translation>Faire une autre
grille facile ?</translation>
        </message>
        <message>
            <source>Do you wish to do
another medium puzzle?</source>
            <translation>Faire une autre
grille moyenne ?</translation>
        </message>
        <message>
            <source>Do you wish to do
another hard puzzle?</source>
            <translation>Faire une autre
grille difficile ?</translation>
        </message>
        <message>
            <source>Do you wish to do
another master puzzle?</source>
            <translation>Faire une autre
grille maître ?</translation>
        </message>
        <message>
            <source>Do you wish to do
another puzzle?</source>
            <translation>Faire une autre
grille ?</translation>
        </message>
        <message>
            <source>The puzzle has been solved,
so no hints are necessary.</source>
            <translation>La grille est résolue,
aucun indice n'est utile.</translation>
        </message>
        <message>
            <source>The puzzle has conflicting numbers which need removing before you can get hints.</source>
            <translation>La grille contient des chiffres en conflit à retirer avant d'avoir des indices.</translation>
        </message>
        <message>
            <source>Do you want to spend
another Hint Point to
know what to look for?</source>
            <translation>Voulez-vous dépenser
un autre point d'indice pour
savoir quoi chercher ?</translation>
        </message>
        <message>
            <source>Do you want to spend
one more Hint Point to
reveal the number?</source>
            <translation>Voulez-vous dépenser
un point d'indice de plus pour
révéler le chiffre ?</translation>
        </message>
        <message>
            <source>Do you want to spend
a Hint Point for a hint
of where to look?</source>
            <translation>Voulez-vous dépenser
un point d'indice pour savoir
où regarder ?</translation>
        </message>
        <message>
            <source>You have no hint points left.

Watch a complete advert
to earn %1 hint points?</source>
            <translation>Vous n'avez plus de points d'indice.

Regarder une publicité entière
pour gagner %1 points ?</translation>
        </message>
        <message>
            <source>%1 minutes</source>
            <translation>%1 minutes</translation>
        </message>
        <message>
            <source>%1 seconds</source>
            <translation>%1 secondes</translation>
        </message>
        <message>
            <source>You have no hint points left.

In about %1 you can watch an advert for points.</source>
            <translation>Vous n'avez plus de points d'indice.

Dans environ %1, vous pourrez regarder une publicité pour en gagner.</translation>
        </message>
        <message>
            <source>Advert skipped and not watched</source>
            <translation>Publicité passée et non regardée</translation>
        </message>
        <message>
            <source>Added %1 more Hint Points</source>
            <translation>%1 points d'indice en plus</translation>
        </message>
        <message>
            <source>You have no solve tickets.
Daily Sudokus can give
solve tickets as rewards.</source>
            <translation>Vous n'avez pas de ticket de solution.
Les sudokus du jour peuvent
en donner en récompense.</translation>
        </message>
        <message>
            <source>Do you want to
spend a solve ticket?</source>
            <translation>Voulez-vous utiliser
un ticket de solution ?</translation>
        </message>
        <message>
            <source>You can only do that for a puzzle with a single solution.</source>
            <translation>Ce n'est possible que pour une grille à solution unique.</translation>
        </message>
        <message>
            <source>Enter the number of the custom puzzle you wish to overwrite.</source>
            <translation>Entrez le numéro de la grille perso à remplacer.</translation>
        </message>
        <message>
            <source>Overwrite exist custom puzzle %1 ?</source>
            <translation>Remplacer la grille perso %1 ?</translation>
        </message>
        <message>
            <source>The notes in this cell leave out
the digit that belongs here.</source>
            <translation>Les notes de cette case omettent
le chiffre qui va ici.</translation>
        </message>
        <message>
            <source>This %1 does not fit the solution.</source>
            <translation>Ce %1 ne correspond pas à la solution.</translation>
        </message>
        <message>
            <source>Undo to before it</source>
            <translation>Annuler jusqu'avant</translation>
        </message>
        <message>
            <source>Remove it</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>Review</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Jump to the hardest step</source>
            <translation>Aller à l'étape la plus dure</translation>
        </message>
        <message>
            <source>Row %1, column %2</source>
            <translation>Ligne %1, colonne %2</translation>
        </message>
        <message>
            <source>candidate %1, locked</source>
            <translation>candidat %1, bloqué</translation>
        </message>
        <message>
            <source>candidate %1, removed</source>
            <translation>candidat %1, retiré</translation>
        </message>
        <message>
            <source>empty</source>
            <translation>vide</translation>
        </message>
        <message>
            <source>%1, given</source>
            <translation>%1, donné</translation>
        </message>
        <message>
            <source>%1, placed in this step</source>
            <translation>%1, placé à cette étape</translation>
        </message>
        <message>
            <source>%1, a guess</source>
            <translation>%1, une supposition</translation>
        </message>
    </context>
    <context>
        <name>SagaMenu</name>
        <message>
            <source>SUDOKU</source>
            <translation>PYRAMIDES</translation>
        </message>
        <message>
            <source>PYRAMIDS</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistiques</translation>
        </message>
    </context>
    <context>
        <name>SagaStats</name>
        <message>
            <source>Sudoku Pyramids</source>
            <translation>Pyramides sudoku</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Revoir</translation>
        </message>
    </context>
    <context>
        <name>SagaTower</name>
        <message>
            <source>Previous level</source>
            <translation>Niveau précédent</translation>
        </message>
        <message>
            <source>Next level</source>
            <translation>Niveau suivant</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>SagaTowerController</name>
        <message>
            <source>%1
Pyramid</source>
            <translation>Pyramide
%1</translation>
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
            <translation>Bravo, vous avez terminé : %1.

Vous gagnez %2 points d'indice.</translation>
        </message>
        <message>
            <source>Do you want to start
the %1 %2?</source>
            <translation>Voulez-vous commencer
%1 %2 ?</translation>
        </message>
    </context>
    <context>
        <name>Settings</name>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Right-handed</source>
            <translation>Droitier</translation>
        </message>
        <message>
            <source>Highlight clashes</source>
            <translation>Montrer les conflits</translation>
        </message>
        <message>
            <source>Highlight row, column, box</source>
            <translation>Ligne, colonne, bloc</translation>
        </message>
        <message>
            <source>Highlight same digits</source>
            <translation>Mêmes chiffres</translation>
        </message>
        <message>
            <source>Hide finished digits</source>
            <translation>Masquer chiffres finis</translation>
        </message>
        <message>
            <source>Fill in notes</source>
            <translation>Remplir les notes</translation>
        </message>
        <message>
            <source>Clear notes automatically</source>
            <translation>Effacer les notes</translation>
        </message>
        <message>
            <source>Winning animation</source>
            <translation>Animation de victoire</translation>
        </message>
        <message>
            <source>Confirm hints</source>
            <translation>Confirmer les indices</translation>
        </message>
        <message>
            <source>Show timer</source>
            <translation>Afficher le chrono</translation>
        </message>
        <message>
            <source>Cells</source>
            <translation>Cases</translation>
        </message>
        <message>
            <source>Table</source>
            <translation>Table</translation>
        </message>
        <message>
            <source>Effect</source>
            <translation>Effet</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Progression</translation>
        </message>
        <message>
            <source>Back up progress</source>
            <translation>Sauvegarder</translation>
        </message>
        <message>
            <source>Restore progress</source>
            <translation>Restaurer</translation>
        </message>
        <message>
            <source>Large notes</source>
            <translation>Grandes notes</translation>
        </message>
        <message>
            <source>Player aids</source>
            <translation>Aides de jeu</translation>
        </message>
        <message>
            <source>Check the board before hints</source>
            <translation>Vérifier avant les indices</translation>
        </message>
        <message>
            <source>Show mistakes</source>
            <translation>Montrer les erreurs</translation>
        </message>
        <message>
            <source>Digit first</source>
            <translation>Chiffre d'abord</translation>
        </message>
        <message>
            <source>Digits left on keys</source>
            <translation>Restants sur touches</translation>
        </message>
    </context>
    <context>
        <name>SettingsController</name>
        <message>
            <source>Classic</source>
            <translation>Classique</translation>
        </message>
        <message>
            <source>Pastel</source>
            <translation>Pastel</translation>
        </message>
        <message>
            <source>Vivid</source>
            <translation>Vif</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>Rose</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Violet</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Amber</source>
            <translation>Ambre</translation>
        </message>
        <message>
            <source>Moss</source>
            <translation>Mousse</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Jaune</translation>
        </message>
        <message>
            <source>Night</source>
            <translation>Nuit</translation>
        </message>
        <message>
            <source>Dawn</source>
            <translation>Aube</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rouge</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Noir</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Blanc</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Pine</source>
            <translation>Pin</translation>
        </message>
        <message>
            <source>Oak</source>
            <translation>Chêne</translation>
        </message>
        <message>
            <source>Walnut</source>
            <translation>Noyer</translation>
        </message>
        <message>
            <source>Metal</source>
            <translation>Métal</translation>
        </message>
        <message>
            <source>Nebula</source>
            <translation>Nébuleuse</translation>
        </message>
        <message>
            <source>Cosmic</source>
            <translation>Cosmos</translation>
        </message>
        <message>
            <source>Hot</source>
            <translation>Chaud</translation>
        </message>
        <message>
            <source>Lava</source>
            <translation>Lave</translation>
        </message>
        <message>
            <source>Algae</source>
            <translation>Algues</translation>
        </message>
        <message>
            <source>Cells</source>
            <translation>Cellules</translation>
        </message>
        <message>
            <source>Candy</source>
            <translation>Bonbon</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>Argent</translation>
        </message>
        <message>
            <source>Gold</source>
            <translation>Or</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>Radial</translation>
        </message>
        <message>
            <source>High contrast</source>
            <translation>Contraste élevé</translation>
        </message>
        <message>
            <source>Colour-blind safe</source>
            <translation>Adapté daltoniens</translation>
        </message>
    </context>
    <context>
        <name>SharePanel</name>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>SharePanelController</name>
        <message>
            <source>Puzzle #%1</source>
            <translation>Grille n° %1</translation>
        </message>
        <message>
            <source>Your puzzle</source>
            <translation>Votre grille</translation>
        </message>
        <message>
            <source>Code copied</source>
            <translation>Code copié</translation>
        </message>
        <message>
            <source>Line copied</source>
            <translation>Ligne copiée</translation>
        </message>
    </context>
    <context>
        <name>SheetPrinter</name>
        <message>
            <source>The sheet could not be written:
%1</source>
            <translation>La feuille n'a pas pu être écrite :
%1</translation>
        </message>
        <message>
            <source>Sheet written to
%1</source>
            <translation>Feuille écrite dans
%1</translation>
        </message>
    </context>
    <context>
        <name>SlotInput</name>
        <message>
            <source>Slot %1</source>
            <translation>Emplacement %1</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>SlotRow</name>
        <message>
            <source>Saved Puzzles</source>
            <translation>Grilles gardées</translation>
        </message>
        <message>
            <source>play it</source>
            <translation>jouer</translation>
        </message>
    </context>
    <context>
        <name>SlotTile</name>
        <message>
            <source>play it</source>
            <translation>jouer</translation>
        </message>
        <message>
            <source>Saved puzzle %1, empty</source>
            <translation>Emplacement %1, vide</translation>
        </message>
        <message>
            <source>Saved puzzle %1, %2</source>
            <translation>Emplacement %1, %2</translation>
        </message>
    </context>
    <context>
        <name>SlotsMenu</name>
        <message>
            <source>Type In a Puzzle</source>
            <translation>Saisir une grille</translation>
        </message>
        <message>
            <source>Paste a Puzzle</source>
            <translation>Coller une grille</translation>
        </message>
    </context>
    <context>
        <name>SocialAPI</name>
        <message>
            <source>You need to be signed in
to access the leaderboards.</source>
            <translation>Connectez-vous pour
voir les classements.</translation>
        </message>
    </context>
    <context>
        <name>SolveMenuController</name>
        <message>
            <source>Enter the unique reference of
the puzzle you wish to solve.</source>
            <translation>Entrez le numéro de la grille
que vous voulez résoudre.</translation>
        </message>
    </context>
    <context>
        <name>SolverMenu</name>
        <message>
            <source>SUDOKU</source>
            <translation>SOLVEUR</translation>
        </message>
        <message>
            <source>SOLVER</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>Solve by Number</source>
            <translation>Résoudre par numéro</translation>
        </message>
        <message>
            <source>solve it</source>
            <translation>résoudre</translation>
        </message>
    </context>
    <context>
        <name>StepTexts</name>
        <message>
            <source>row %1, column %2</source>
            <translation>ligne %1, colonne %2</translation>
        </message>
        <message>
            <source>, </source>
            <translation>, </translation>
        </message>
        <message>
            <source> or </source>
            <translation> ou </translation>
        </message>
        <message>
            <source>Naked single</source>
            <translation>Singleton nu</translation>
        </message>
        <message>
            <source>Hidden single</source>
            <translation>Singleton caché</translation>
        </message>
        <message>
            <source>Locked candidates</source>
            <translation>Candidats bloqués</translation>
        </message>
        <message>
            <source>Guess</source>
            <translation>Supposition</translation>
        </message>
        <message>
            <source>a naked single</source>
            <translation>un singleton nu</translation>
        </message>
        <message>
            <source>a hidden single</source>
            <translation>un singleton caché</translation>
        </message>
        <message>
            <source>locked candidates</source>
            <translation>des candidats bloqués</translation>
        </message>
        <message>
            <source>a guess</source>
            <translation>une supposition</translation>
        </message>
        <message>
            <source>Only one number is possible
as all others can be found
in the row, column or box.</source>
            <translation>Un seul chiffre est possible :
tous les autres sont déjà
dans la ligne, la colonne ou le bloc.</translation>
        </message>
        <message>
            <source>One of the possible
numbers is not allowed
anywhere else in the row.</source>
            <translation>Un des chiffres possibles
ne peut aller nulle part
ailleurs dans la ligne.</translation>
        </message>
        <message>
            <source>One of the possible
numbers is not allowed
anywhere else in the column.</source>
            <translation>Un des chiffres possibles
ne peut aller nulle part
ailleurs dans la colonne.</translation>
        </message>
        <message>
            <source>One of the possible
numbers is not allowed
anywhere else in the box.</source>
            <translation>Un des chiffres possibles
ne peut aller nulle part
ailleurs dans le bloc.</translation>
        </message>
        <message>
            <source>This cell has just %1 possible numbers to consider.</source>
            <translation>Cette case n'a que %1 chiffres possibles.</translation>
        </message>
        <message>
            <source>Consider the different possible numbers.</source>
            <translation>Examinez les différents chiffres possibles.</translation>
        </message>
        <message>
            <source>
No logic is left: guess among %1.
The solution's branch takes %2.</source>
            <translation>
Plus de logique possible : choisir entre %1.
La branche de la solution prend %2.</translation>
        </message>
        <message>
            <source>In this box the %1 can only be
in one row, so it is not
allowed anywhere else in the row.</source>
            <translation>Dans ce bloc, le %1 ne peut être
que dans une ligne : il est donc
exclu du reste de cette ligne.</translation>
        </message>
        <message>
            <source>In this box the %1 can only be
in one column, so it is not
allowed anywhere else in the column.</source>
            <translation>Dans ce bloc, le %1 ne peut être
que dans une colonne : il est donc
exclu du reste de cette colonne.</translation>
        </message>
        <message>
            <source>In this row the %1 can only be
in one box, so it is not
allowed anywhere else in the box.</source>
            <translation>Dans cette ligne, le %1 ne peut
être que dans un bloc : il est donc
exclu du reste de ce bloc.</translation>
        </message>
        <message>
            <source>In this column the %1 can only be
in one box, so it is not
allowed anywhere else in the box.</source>
            <translation>Dans cette colonne, le %1 ne peut
être que dans un bloc : il est donc
exclu du reste de ce bloc.</translation>
        </message>
        <message>
            <source>Review: %1 puzzle</source>
            <translation>Revue : grille %1</translation>
        </message>
        <message>
            <source>Step %1 of %2: %3</source>
            <translation>Étape %1 sur %2 : %3</translation>
        </message>
        <message>
            <source>This puzzle has no single solution to explain.</source>
            <translation>Cette grille n'a pas de solution unique à expliquer.</translation>
        </message>
        <message>
            <source>Solved in %1: %2, %3 and %4.</source>
            <translation>Résolue en %1 : %2, %3 et %4.</translation>
        </message>
        <message>
            <source>%1 step</source>
            <translation>%1 étape</translation>
        </message>
        <message>
            <source>%1 steps</source>
            <translation>%1 étapes</translation>
        </message>
        <message>
            <source>%1 naked single</source>
            <translation>%1 singleton nu</translation>
        </message>
        <message>
            <source>%1 naked singles</source>
            <translation>%1 singletons nus</translation>
        </message>
        <message>
            <source>%1 hidden single</source>
            <translation>%1 singleton caché</translation>
        </message>
        <message>
            <source>%1 hidden singles</source>
            <translation>%1 singletons cachés</translation>
        </message>
        <message>
            <source>%1 locked candidates step</source>
            <translation>%1 étape de candidats bloqués</translation>
        </message>
        <message>
            <source>%1 locked candidates steps</source>
            <translation>%1 étapes de candidats bloqués</translation>
        </message>
        <message>
            <source>Solved by logic alone.</source>
            <translation>Résolue par la seule logique.</translation>
        </message>
        <message>
            <source>Guesses needed: %1.</source>
            <translation>Suppositions nécessaires : %1.</translation>
        </message>
        <message>
            <source> The hardest is step %1, %2.</source>
            <translation> La plus difficile est l'étape %1, %2.</translation>
        </message>
        <message>
            <source>Your time: %1, hints: %2.</source>
            <translation>Votre temps : %1, indices : %2.</translation>
        </message>
        <message>
            <source>%1: %2, the one number left there</source>
            <translation>%1 : %2, le seul chiffre qui reste</translation>
        </message>
        <message>
            <source>%1: %2, its one place in row %3</source>
            <translation>%1 : %2, sa seule place dans la ligne %3</translation>
        </message>
        <message>
            <source>%1: %2, its one place in column %3</source>
            <translation>%1 : %2, sa seule place dans la colonne %3</translation>
        </message>
        <message>
            <source>%1: %2, its one place in box %3</source>
            <translation>%1 : %2, sa seule place dans le bloc %3</translation>
        </message>
        <message>
            <source>%1: %2; the solution's branch takes %3</source>
            <translation>%1 : %2 ; la branche de la solution prend %3</translation>
        </message>
        <message>
            <source>%1 in box %2 lies in row %3: %4</source>
            <translation>%1 du bloc %2 est dans la ligne %3 : %4</translation>
        </message>
        <message>
            <source>%1 in box %2 lies in column %3: %4</source>
            <translation>%1 du bloc %2 est dans la colonne %3 : %4</translation>
        </message>
        <message>
            <source>%1 in row %3 lies in box %2: %4</source>
            <translation>%1 de la ligne %3 est dans le bloc %2 : %4</translation>
        </message>
        <message>
            <source>%1 in column %3 lies in box %2: %4</source>
            <translation>%1 de la colonne %3 est dans le bloc %2 : %4</translation>
        </message>
        <message>
            <source>%1 candidate removed</source>
            <translation>%1 candidat retiré</translation>
        </message>
        <message>
            <source>%1 candidates removed</source>
            <translation>%1 candidats retirés</translation>
        </message>
    </context>
    <context>
        <name>ToolItem</name>
        <message>
            <source>%1, %2 left</source>
            <translation>%1, %2 restants</translation>
        </message>
        <message>
            <source>%1, not available</source>
            <translation>%1, indisponible</translation>
        </message>
    </context>
    <context>
        <name>ToolbarBody</name>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Vider</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
    </context>
    <context>
        <name>ToolbarController</name>
        <message>
            <source>Hint</source>
            <translation>Indice</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Résoudre</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Garder</translation>
        </message>
        <message>
            <source>Answer</source>
            <translation>Réponse</translation>
        </message>
        <message>
            <source>Lots</source>
            <translation>Plein</translation>
        </message>
    </context>
    <context>
        <name>TopMenu</name>
        <message>
            <source>SUDOKU</source>
            <translation>JEUX</translation>
        </message>
        <message>
            <source>GAMES</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>Random Sudoku</source>
            <translation>Sudoku au hasard</translation>
        </message>
        <message>
            <source>Daily Sudoku</source>
            <translation>Sudoku du jour</translation>
        </message>
        <message>
            <source>Sudoku Pyramids</source>
            <translation>Pyramides sudoku</translation>
        </message>
        <message>
            <source>Custom Sudoku</source>
            <translation>Sudoku perso</translation>
        </message>
        <message>
            <source>Sudoku Solver</source>
            <translation>Solveur de sudoku</translation>
        </message>
        <message>
            <source>Awards</source>
            <translation>Succès</translation>
        </message>
        <message>
            <source>Scores</source>
            <translation>Scores</translation>
        </message>
        <message>
            <source>More Games</source>
            <translation>Plus de jeux</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
    </context>
    <context>
        <name>TopMenuController</name>
        <message>
            <source>Do you want to exit
Numerella?</source>
            <translation>Voulez-vous quitter
Numerella ?</translation>
        </message>
    </context>
    <context>
        <name>TowerBrick</name>
        <message>
            <source>Brick %1, locked</source>
            <translation>Brique %1, verrouillée</translation>
        </message>
        <message>
            <source>Brick %1, solved</source>
            <translation>Brique %1, résolue</translation>
        </message>
        <message>
            <source>Brick %1, play it</source>
            <translation>Brique %1, jouer</translation>
        </message>
    </context>
    <context>
        <name>YesterdayMenu</name>
        <message>
            <source>Gentle</source>
            <translation>Doux</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Facile</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maître</translation>
        </message>
        <message>
            <source>YESTERDAY</source>
            <translation>HIER</translation>
        </message>
        <message>
            <source>%1 Daily
…</source>
            <translation>%1 du jour
…</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jouer</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Résoudre</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>YesterdayMenuController</name>
        <message>
            <source>%1 Daily was
puzzle #%2</source>
            <translation>%1 du jour était
la grille n° %2</translation>
        </message>
    </context>
</TS>
