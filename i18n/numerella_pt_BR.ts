<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
    <context>
        <name>AchItem</name>
        <message>
            <source>Secret</source>
            <translation>Segredo</translation>
        </message>
        <message>
            <source>Keep playing to learn more</source>
            <translation>Continue jogando para saber mais</translation>
        </message>
    </context>
    <context>
        <name>AchPanel</name>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Achievements</source>
            <translation>Conquistas</translation>
        </message>
        <message>
            <source>Earned</source>
            <translation>Obtidas</translation>
        </message>
        <message>
            <source>Secrets</source>
            <translation>Segredos</translation>
        </message>
    </context>
    <context>
        <name>Achievements</name>
        <message>
            <source>Jungle Frog</source>
            <translation>Sapo da selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 1 puzzle.</source>
            <translation>Resolva um sudoku do andar 1 da pirâmide da selva.</translation>
        </message>
        <message>
            <source>Jungle Macaw</source>
            <translation>Arara da selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 2 puzzle.</source>
            <translation>Resolva um sudoku do andar 2 da pirâmide da selva.</translation>
        </message>
        <message>
            <source>Jungle Capybara</source>
            <translation>Capivara da selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 3 puzzle.</source>
            <translation>Resolva um sudoku do andar 3 da pirâmide da selva.</translation>
        </message>
        <message>
            <source>Jungle Monkey</source>
            <translation>Macaco da selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 4 puzzle.</source>
            <translation>Resolva um sudoku do andar 4 da pirâmide da selva.</translation>
        </message>
        <message>
            <source>Jungle Tapir</source>
            <translation>Anta da selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 5 puzzle.</source>
            <translation>Resolva um sudoku do andar 5 da pirâmide da selva.</translation>
        </message>
        <message>
            <source>Jungle Crocodile</source>
            <translation>Crocodilo da selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 6 puzzle.</source>
            <translation>Resolva um sudoku do andar 6 da pirâmide da selva.</translation>
        </message>
        <message>
            <source>Jungle Cougar</source>
            <translation>Puma da selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 7 puzzle.</source>
            <translation>Resolva um sudoku do andar 7 da pirâmide da selva.</translation>
        </message>
        <message>
            <source>Jungle Tiger</source>
            <translation>Tigre da selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 8 puzzle.</source>
            <translation>Resolva um sudoku do andar 8 da pirâmide da selva.</translation>
        </message>
        <message>
            <source>Advanced Jungle</source>
            <translation>Selva avançada</translation>
        </message>
        <message>
            <source>Complete an Advanced Jungle Pyramid.</source>
            <translation>Complete a pirâmide da selva avançada.</translation>
        </message>
        <message>
            <source>Ultra Jungle</source>
            <translation>Selva ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Jungle Pyramid.</source>
            <translation>Complete a pirâmide da selva ultra.</translation>
        </message>
        <message>
            <source>Hyper Jungle</source>
            <translation>Selva hiper</translation>
        </message>
        <message>
            <source>Complete a Hyper Jungle Pyramid.</source>
            <translation>Complete a pirâmide da selva hiper.</translation>
        </message>
        <message>
            <source>Extreme Jungle</source>
            <translation>Selva extrema</translation>
        </message>
        <message>
            <source>Complete an Extreme Jungle Pyramid.</source>
            <translation>Complete a pirâmide da selva extrema.</translation>
        </message>
        <message>
            <source>Ocean Crab</source>
            <translation>Caranguejo do oceano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 1 puzzle.</source>
            <translation>Resolva um sudoku do andar 1 da pirâmide do oceano.</translation>
        </message>
        <message>
            <source>Ocean Lobster</source>
            <translation>Lagosta do oceano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 2 puzzle.</source>
            <translation>Resolva um sudoku do andar 2 da pirâmide do oceano.</translation>
        </message>
        <message>
            <source>Ocean Octopus</source>
            <translation>Polvo do oceano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 3 puzzle.</source>
            <translation>Resolva um sudoku do andar 3 da pirâmide do oceano.</translation>
        </message>
        <message>
            <source>Ocean Turtle</source>
            <translation>Tartaruga do oceano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 4 puzzle.</source>
            <translation>Resolva um sudoku do andar 4 da pirâmide do oceano.</translation>
        </message>
        <message>
            <source>Ocean Seal</source>
            <translation>Foca do oceano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 5 puzzle.</source>
            <translation>Resolva um sudoku do andar 5 da pirâmide do oceano.</translation>
        </message>
        <message>
            <source>Ocean Dolphin</source>
            <translation>Golfinho do oceano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 6 puzzle.</source>
            <translation>Resolva um sudoku do andar 6 da pirâmide do oceano.</translation>
        </message>
        <message>
            <source>Ocean Shark</source>
            <translation>Tubarão do oceano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 7 puzzle.</source>
            <translation>Resolva um sudoku do andar 7 da pirâmide do oceano.</translation>
        </message>
        <message>
            <source>Ocean Whale</source>
            <translation>Baleia do oceano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 8 puzzle.</source>
            <translation>Resolva um sudoku do andar 8 da pirâmide do oceano.</translation>
        </message>
        <message>
            <source>Advanced Ocean</source>
            <translation>Oceano avançada</translation>
        </message>
        <message>
            <source>Complete an Advanced Ocean Pyramid.</source>
            <translation>Complete a pirâmide do oceano avançada.</translation>
        </message>
        <message>
            <source>Ultra Ocean</source>
            <translation>Oceano ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Ocean Pyramid.</source>
            <translation>Complete a pirâmide do oceano ultra.</translation>
        </message>
        <message>
            <source>Hyper Ocean</source>
            <translation>Oceano hiper</translation>
        </message>
        <message>
            <source>Complete a Hyper Ocean Pyramid.</source>
            <translation>Complete a pirâmide do oceano hiper.</translation>
        </message>
        <message>
            <source>Extreme Ocean</source>
            <translation>Oceano extrema</translation>
        </message>
        <message>
            <source>Complete an Extreme Ocean Pyramid.</source>
            <translation>Complete a pirâmide do oceano extrema.</translation>
        </message>
        <message>
            <source>Mountain Chinchilla</source>
            <translation>Chinchila da montanha</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 1 puzzle.</source>
            <translation>Resolva um sudoku do andar 1 da pirâmide da montanha.</translation>
        </message>
        <message>
            <source>Mountain Eagle</source>
            <translation>Águia da montanha</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 2 puzzle.</source>
            <translation>Resolva um sudoku do andar 2 da pirâmide da montanha.</translation>
        </message>
        <message>
            <source>Mountain Deer</source>
            <translation>Cervo da montanha</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 3 puzzle.</source>
            <translation>Resolva um sudoku do andar 3 da pirâmide da montanha.</translation>
        </message>
        <message>
            <source>Mountain Panda</source>
            <translation>Panda da montanha</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 4 puzzle.</source>
            <translation>Resolva um sudoku do andar 4 da pirâmide da montanha.</translation>
        </message>
        <message>
            <source>Mountain Wolf</source>
            <translation>Lobo da montanha</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 5 puzzle.</source>
            <translation>Resolva um sudoku do andar 5 da pirâmide da montanha.</translation>
        </message>
        <message>
            <source>Mountain Cougar</source>
            <translation>Puma da montanha</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 6 puzzle.</source>
            <translation>Resolva um sudoku do andar 6 da pirâmide da montanha.</translation>
        </message>
        <message>
            <source>Mountain Leopard</source>
            <translation>Leopardo da montanha</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 7 puzzle.</source>
            <translation>Resolva um sudoku do andar 7 da pirâmide da montanha.</translation>
        </message>
        <message>
            <source>Mountain Bear</source>
            <translation>Urso da montanha</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 8 puzzle.</source>
            <translation>Resolva um sudoku do andar 8 da pirâmide da montanha.</translation>
        </message>
        <message>
            <source>Advanced Mountain</source>
            <translation>Montanha avançada</translation>
        </message>
        <message>
            <source>Complete an Advanced Mountain Pyramid.</source>
            <translation>Complete a pirâmide da montanha avançada.</translation>
        </message>
        <message>
            <source>Ultra Mountain</source>
            <translation>Montanha ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Mountain Pyramid.</source>
            <translation>Complete a pirâmide da montanha ultra.</translation>
        </message>
        <message>
            <source>Hyper Mountain</source>
            <translation>Montanha hiper</translation>
        </message>
        <message>
            <source>Complete a Hyper Mountain Pyramid.</source>
            <translation>Complete a pirâmide da montanha hiper.</translation>
        </message>
        <message>
            <source>Extreme Mountain</source>
            <translation>Montanha extrema</translation>
        </message>
        <message>
            <source>Complete an Extreme Mountain Pyramid.</source>
            <translation>Complete a pirâmide da montanha extrema.</translation>
        </message>
        <message>
            <source>Desert Gecko</source>
            <translation>Lagartixa do deserto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 1 puzzle.</source>
            <translation>Resolva um sudoku do andar 1 da pirâmide do deserto.</translation>
        </message>
        <message>
            <source>Desert Hawk</source>
            <translation>Falcão do deserto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 2 puzzle.</source>
            <translation>Resolva um sudoku do andar 2 da pirâmide do deserto.</translation>
        </message>
        <message>
            <source>Desert Armadillo</source>
            <translation>Tatu do deserto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 3 puzzle.</source>
            <translation>Resolva um sudoku do andar 3 da pirâmide do deserto.</translation>
        </message>
        <message>
            <source>Desert Ostrich</source>
            <translation>Avestruz do deserto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 4 puzzle.</source>
            <translation>Resolva um sudoku do andar 4 da pirâmide do deserto.</translation>
        </message>
        <message>
            <source>Desert Kangaroo</source>
            <translation>Canguru do deserto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 5 puzzle.</source>
            <translation>Resolva um sudoku do andar 5 da pirâmide do deserto.</translation>
        </message>
        <message>
            <source>Desert Camel</source>
            <translation>Camelo do deserto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 6 puzzle.</source>
            <translation>Resolva um sudoku do andar 6 da pirâmide do deserto.</translation>
        </message>
        <message>
            <source>Desert Elephant</source>
            <translation>Elefante do deserto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 7 puzzle.</source>
            <translation>Resolva um sudoku do andar 7 da pirâmide do deserto.</translation>
        </message>
        <message>
            <source>Desert Lion</source>
            <translation>Leão do deserto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 8 puzzle.</source>
            <translation>Resolva um sudoku do andar 8 da pirâmide do deserto.</translation>
        </message>
        <message>
            <source>Advanced Desert</source>
            <translation>Deserto avançada</translation>
        </message>
        <message>
            <source>Complete an Advanced Desert Pyramid.</source>
            <translation>Complete a pirâmide do deserto avançada.</translation>
        </message>
        <message>
            <source>Ultra Desert</source>
            <translation>Deserto ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Desert Pyramid.</source>
            <translation>Complete a pirâmide do deserto ultra.</translation>
        </message>
        <message>
            <source>Hyper Desert</source>
            <translation>Deserto hiper</translation>
        </message>
        <message>
            <source>Complete a Hyper Desert Pyramid.</source>
            <translation>Complete a pirâmide do deserto hiper.</translation>
        </message>
        <message>
            <source>Extreme Desert</source>
            <translation>Deserto extrema</translation>
        </message>
        <message>
            <source>Complete an Extreme Desert Pyramid.</source>
            <translation>Complete a pirâmide do deserto extrema.</translation>
        </message>
        <message>
            <source>Arctic Rabbit</source>
            <translation>Lebre do Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 1 puzzle.</source>
            <translation>Resolva um sudoku do andar 1 da pirâmide do Ártico.</translation>
        </message>
        <message>
            <source>Arctic Otter</source>
            <translation>Lontra do Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 2 puzzle.</source>
            <translation>Resolva um sudoku do andar 2 da pirâmide do Ártico.</translation>
        </message>
        <message>
            <source>Arctic Fox</source>
            <translation>Raposa do Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 3 puzzle.</source>
            <translation>Resolva um sudoku do andar 3 da pirâmide do Ártico.</translation>
        </message>
        <message>
            <source>Arctic Wolverine</source>
            <translation>Glutão do Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 4 puzzle.</source>
            <translation>Resolva um sudoku do andar 4 da pirâmide do Ártico.</translation>
        </message>
        <message>
            <source>Arctic Reindeer</source>
            <translation>Rena do Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 5 puzzle.</source>
            <translation>Resolva um sudoku do andar 5 da pirâmide do Ártico.</translation>
        </message>
        <message>
            <source>Arctic Moose</source>
            <translation>Alce do Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 6 puzzle.</source>
            <translation>Resolva um sudoku do andar 6 da pirâmide do Ártico.</translation>
        </message>
        <message>
            <source>Arctic Shark</source>
            <translation>Tubarão do Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 7 puzzle.</source>
            <translation>Resolva um sudoku do andar 7 da pirâmide do Ártico.</translation>
        </message>
        <message>
            <source>Arctic Walrus</source>
            <translation>Morsa do Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 8 puzzle.</source>
            <translation>Resolva um sudoku do andar 8 da pirâmide do Ártico.</translation>
        </message>
        <message>
            <source>Advanced Arctic</source>
            <translation>Ártico avançada</translation>
        </message>
        <message>
            <source>Complete an Advanced Arctic Pyramid.</source>
            <translation>Complete a pirâmide do Ártico avançada.</translation>
        </message>
        <message>
            <source>Ultra Arctic</source>
            <translation>Ártico ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Arctic Pyramid.</source>
            <translation>Complete a pirâmide do Ártico ultra.</translation>
        </message>
        <message>
            <source>Hyper Arctic</source>
            <translation>Ártico hiper</translation>
        </message>
        <message>
            <source>Complete a Hyper Arctic Pyramid.</source>
            <translation>Complete a pirâmide do Ártico hiper.</translation>
        </message>
        <message>
            <source>Extreme Arctic</source>
            <translation>Ártico extrema</translation>
        </message>
        <message>
            <source>Complete an Extreme Arctic Pyramid.</source>
            <translation>Complete a pirâmide do Ártico extrema.</translation>
        </message>
        <message>
            <source>Volcano Firefly</source>
            <translation>Vaga-lume do vulcão</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 1 puzzle.</source>
            <translation>Resolva um sudoku do andar 1 da pirâmide do vulcão.</translation>
        </message>
        <message>
            <source>Volcano Lizard</source>
            <translation>Lagarto do vulcão</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 2 puzzle.</source>
            <translation>Resolva um sudoku do andar 2 da pirâmide do vulcão.</translation>
        </message>
        <message>
            <source>Volcano Dwarf</source>
            <translation>Anão do vulcão</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 3 puzzle.</source>
            <translation>Resolva um sudoku do andar 3 da pirâmide do vulcão.</translation>
        </message>
        <message>
            <source>Volcano Golem</source>
            <translation>Golem do vulcão</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 4 puzzle.</source>
            <translation>Resolva um sudoku do andar 4 da pirâmide do vulcão.</translation>
        </message>
        <message>
            <source>Volcano Salamander</source>
            <translation>Salamandra do vulcão</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 5 puzzle.</source>
            <translation>Resolva um sudoku do andar 5 da pirâmide do vulcão.</translation>
        </message>
        <message>
            <source>Volcano Phoenix</source>
            <translation>Fênix do vulcão</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 6 puzzle.</source>
            <translation>Resolva um sudoku do andar 6 da pirâmide do vulcão.</translation>
        </message>
        <message>
            <source>Volcano Giant</source>
            <translation>Gigante do vulcão</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 7 puzzle.</source>
            <translation>Resolva um sudoku do andar 7 da pirâmide do vulcão.</translation>
        </message>
        <message>
            <source>Volcano Dragon</source>
            <translation>Dragão do vulcão</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 8 puzzle.</source>
            <translation>Resolva um sudoku do andar 8 da pirâmide do vulcão.</translation>
        </message>
        <message>
            <source>Advanced Volcano</source>
            <translation>Vulcão avançada</translation>
        </message>
        <message>
            <source>Complete an Advanced Volcano Pyramid.</source>
            <translation>Complete a pirâmide do vulcão avançada.</translation>
        </message>
        <message>
            <source>Ultra Volcano</source>
            <translation>Vulcão ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Volcano Pyramid.</source>
            <translation>Complete a pirâmide do vulcão ultra.</translation>
        </message>
        <message>
            <source>Hyper Volcano</source>
            <translation>Vulcão hiper</translation>
        </message>
        <message>
            <source>Complete a Hyper Volcano Pyramid.</source>
            <translation>Complete a pirâmide do vulcão hiper.</translation>
        </message>
        <message>
            <source>Extreme Volcano</source>
            <translation>Vulcão extrema</translation>
        </message>
        <message>
            <source>Complete an Extreme Volcano Pyramid.</source>
            <translation>Complete a pirâmide do vulcão extrema.</translation>
        </message>
        <message>
            <source>Apprentice Solver</source>
            <translation>Aprendiz</translation>
        </message>
        <message>
            <source>Complete a gentle Sudoku puzzle.</source>
            <translation>Resolva um sudoku suave.</translation>
        </message>
        <message>
            <source>Capable Solver</source>
            <translation>Hábil</translation>
        </message>
        <message>
            <source>Complete an easy Sudoku puzzle.</source>
            <translation>Resolva um sudoku fácil.</translation>
        </message>
        <message>
            <source>Talented Solver</source>
            <translation>Talentoso</translation>
        </message>
        <message>
            <source>Complete a medium Sudoku puzzle.</source>
            <translation>Resolva um sudoku médio.</translation>
        </message>
        <message>
            <source>Adept Solver</source>
            <translation>Perito</translation>
        </message>
        <message>
            <source>Complete a hard Sudoku puzzle.</source>
            <translation>Resolva um sudoku difícil.</translation>
        </message>
        <message>
            <source>Expert Solver</source>
            <translation>Mestre</translation>
        </message>
        <message>
            <source>Complete a master Sudoku puzzle.</source>
            <translation>Resolva um sudoku mestre.</translation>
        </message>
        <message>
            <source>Few Complete</source>
            <translation>Alguns</translation>
        </message>
        <message>
            <source>Complete 5 Sudoku puzzles.</source>
            <translation>Resolva 5 sudokus.</translation>
        </message>
        <message>
            <source>Several Complete</source>
            <translation>Vários</translation>
        </message>
        <message>
            <source>Complete 10 Sudoku puzzles.</source>
            <translation>Resolva 10 sudokus.</translation>
        </message>
        <message>
            <source>Loads Complete</source>
            <translation>Montes</translation>
        </message>
        <message>
            <source>Complete 20 Sudoku puzzles.</source>
            <translation>Resolva 20 sudokus.</translation>
        </message>
        <message>
            <source>Many Complete</source>
            <translation>Muitos</translation>
        </message>
        <message>
            <source>Complete 50 Sudoku puzzles.</source>
            <translation>Resolva 50 sudokus.</translation>
        </message>
        <message>
            <source>Numerous Complete</source>
            <translation>Numerosos</translation>
        </message>
        <message>
            <source>Complete 100 Sudoku puzzles.</source>
            <translation>Resolva 100 sudokus.</translation>
        </message>
        <message>
            <source>Multitude Complete</source>
            <translation>Multidão</translation>
        </message>
        <message>
            <source>Complete 200 Sudoku puzzles.</source>
            <translation>Resolva 200 sudokus.</translation>
        </message>
        <message>
            <source>Mass Complete</source>
            <translation>Em massa</translation>
        </message>
        <message>
            <source>Complete 500 Sudoku puzzles.</source>
            <translation>Resolva 500 sudokus.</translation>
        </message>
        <message>
            <source>Grand Complete</source>
            <translation>Gran total</translation>
        </message>
        <message>
            <source>Complete 1000 Sudoku puzzles.</source>
            <translation>Resolva 1000 sudokus.</translation>
        </message>
        <message>
            <source>Speedy Hare</source>
            <translation>Lebre veloz</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 20 minutes.</source>
            <translation>Resolva um sudoku em 20 minutos.</translation>
        </message>
        <message>
            <source>Speedy Falcon</source>
            <translation>Falcão veloz</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 10 minutes.</source>
            <translation>Resolva um sudoku em 10 minutos.</translation>
        </message>
        <message>
            <source>Speedy Antelope</source>
            <translation>Antílope veloz</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 5 minutes.</source>
            <translation>Resolva um sudoku em 5 minutos.</translation>
        </message>
        <message>
            <source>Speedy Gazelle</source>
            <translation>Gazela veloz</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 3 minutes.</source>
            <translation>Resolva um sudoku em 3 minutos.</translation>
        </message>
        <message>
            <source>Speedy Jaguar</source>
            <translation>Onça veloz</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 2 minutes.</source>
            <translation>Resolva um sudoku em 2 minutos.</translation>
        </message>
        <message>
            <source>Star Light</source>
            <translation>Luz estelar</translation>
        </message>
        <message>
            <source>Get a star by completing a daily Sudoku.</source>
            <translation>Ganhe uma estrela com um sudoku diário.</translation>
        </message>
        <message>
            <source>Star System</source>
            <translation>Sistema estelar</translation>
        </message>
        <message>
            <source>Get 5 stars by completing daily Sudokus.</source>
            <translation>Ganhe 5 estrelas com sudokus diários.</translation>
        </message>
        <message>
            <source>Star Cluster</source>
            <translation>Aglomerado estelar</translation>
        </message>
        <message>
            <source>Get 10 stars by completing daily Sudokus.</source>
            <translation>Ganhe 10 estrelas com sudokus diários.</translation>
        </message>
        <message>
            <source>Star Nova</source>
            <translation>Nova</translation>
        </message>
        <message>
            <source>Get 20 stars by completing daily Sudokus.</source>
            <translation>Ganhe 20 estrelas com sudokus diários.</translation>
        </message>
        <message>
            <source>Star Quasar</source>
            <translation>Quasar</translation>
        </message>
        <message>
            <source>Get 50 stars by completing daily Sudokus.</source>
            <translation>Ganhe 50 estrelas com sudokus diários.</translation>
        </message>
        <message>
            <source>Star Cosmos</source>
            <translation>Cosmos</translation>
        </message>
        <message>
            <source>Get 100 stars by completing daily Sudokus.</source>
            <translation>Ganhe 100 estrelas com sudokus diários.</translation>
        </message>
        <message>
            <source>Star Universe</source>
            <translation>Universo</translation>
        </message>
        <message>
            <source>Get 150 stars by completing daily Sudokus.</source>
            <translation>Ganhe 150 estrelas com sudokus diários.</translation>
        </message>
        <message>
            <source>Star Multiverse</source>
            <translation>Multiverso</translation>
        </message>
        <message>
            <source>Get 250 stars by completing daily Sudokus.</source>
            <translation>Ganhe 250 estrelas com sudokus diários.</translation>
        </message>
        <message>
            <source>Custom Maker</source>
            <translation>Criador</translation>
        </message>
        <message>
            <source>Enter and save a valid custom Sudoku</source>
            <translation>Digite e salve um sudoku próprio válido</translation>
        </message>
        <message>
            <source>Custom Player</source>
            <translation>Jogador próprio</translation>
        </message>
        <message>
            <source>Play a saved custom Sudoku.</source>
            <translation>Jogue um sudoku próprio salvo.</translation>
        </message>
        <message>
            <source>Custom Solver</source>
            <translation>Resolvedor próprio</translation>
        </message>
        <message>
            <source>Complete a saved custom Sudoku.</source>
            <translation>Resolva um sudoku próprio salvo.</translation>
        </message>
        <message>
            <source>Guide Seeker</source>
            <translation>Buscador de guia</translation>
        </message>
        <message>
            <source>Use a hint point to get a hint.</source>
            <translation>Use um ponto de dica para ganhar uma dica.</translation>
        </message>
        <message>
            <source>History Seeker</source>
            <translation>Buscador de história</translation>
        </message>
        <message>
            <source>Use the Sudoku solver to solve a puzzle #.</source>
            <translation>Use o resolvedor para resolver um sudoku por número.</translation>
        </message>
        <message>
            <source>Mystery Seeker</source>
            <translation>Buscador de mistério</translation>
        </message>
        <message>
            <source>Use the Sudoku solver to solve entered puzzle.</source>
            <translation>Use o resolvedor para resolver um sudoku digitado.</translation>
        </message>
    </context>
    <context>
        <name>AdBadge</name>
        <message>
            <source>Ad</source>
            <translation>Anúncio</translation>
        </message>
    </context>
    <context>
        <name>AdBanner</name>
        <message>
            <source>Advert: %1</source>
            <translation>Anúncio: %1</translation>
        </message>
    </context>
    <context>
        <name>AdFullScreenFrame</name>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>AdManager</name>
        <message>
            <source>No advert is currently available</source>
            <translation>Nenhum anúncio disponível agora</translation>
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
            <translation>Dos criadores do Numerella</translation>
        </message>
        <message>
            <source>A tip from Numerella</source>
            <translation>Uma dica do Numerella</translation>
        </message>
    </context>
    <context>
        <name>Cell</name>
        <message>
            <source>Row %1, column %2</source>
            <translation>Linha %1, coluna %2</translation>
        </message>
        <message>
            <source>%1, given</source>
            <translation>%1, dado</translation>
        </message>
        <message>
            <source>%1, revealed</source>
            <translation>%1, revelado</translation>
        </message>
        <message>
            <source>empty, notes %1</source>
            <translation>vazia, notas %1</translation>
        </message>
        <message>
            <source>empty</source>
            <translation>vazia</translation>
        </message>
        <message>
            <source>clashes</source>
            <translation>em conflito</translation>
        </message>
        <message>
            <source>marked by the hint</source>
            <translation>marcada pela dica</translation>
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
            <translation>PRÓPRIO</translation>
        </message>
        <message>
            <source>Play by Number</source>
            <translation>Jogar por número</translation>
        </message>
    </context>
    <context>
        <name>CustomMenuController</name>
        <message>
            <source>Continue with current
puzzle #%1 ?</source>
            <translation>Continuar o sudoku
atual nº %1?</translation>
        </message>
        <message>
            <source>Enter the unique reference of
the puzzle you wish to play.</source>
            <translation>Digite o número do sudoku
que quer jogar.</translation>
        </message>
    </context>
    <context>
        <name>DailyLevelCard</name>
        <message>
            <source>Daily puzzle, %1</source>
            <translation>Sudoku do dia, %1</translation>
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
            <translation>DIÁRIO</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Suave</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Mestre</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Ontem</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estatísticas</translation>
        </message>
    </context>
    <context>
        <name>DailyReward</name>
        <message>
            <source>Daily
Reward</source>
            <translation>Prêmio
diário</translation>
        </message>
        <message>
            <source>Daily Reward</source>
            <translation>Prêmio diário</translation>
        </message>
        <message>
            <source>SPIN</source>
            <translation>GIRAR</translation>
        </message>
        <message>
            <source>Spin the wheel</source>
            <translation>Girar a roda</translation>
        </message>
    </context>
    <context>
        <name>DailyRewardController</name>
        <message>
            <source>Won a solve ticket!</source>
            <translation>Você ganhou um tíquete de solução!</translation>
        </message>
        <message>
            <source>Won a hint point!</source>
            <translation>Você ganhou um ponto de dica!</translation>
        </message>
        <message>
            <source>Won %1 hint points!</source>
            <translation>Você ganhou %1 pontos de dica!</translation>
        </message>
        <message>
            <source>

Watch a complete advert
to get second spin?</source>
            <translation>

Assistir a um anúncio inteiro
para um segundo giro?</translation>
        </message>
        <message>
            <source>Advert skipped and not watched</source>
            <translation>Anúncio pulado e não assistido</translation>
        </message>
    </context>
    <context>
        <name>DailyStats</name>
        <message>
            <source>No stars yet</source>
            <translation>Ainda sem estrelas</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Suave</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Mestre</translation>
        </message>
        <message>
            <source>All Levels</source>
            <translation>Todos os níveis</translation>
        </message>
        <message>
            <source>Daily Stars</source>
            <translation>Estrelas diárias</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Revisão</translation>
        </message>
    </context>
    <context>
        <name>DailyStatsController</name>
        <message>
            <source>Today</source>
            <translation>Hoje</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Ontem</translation>
        </message>
        <message>
            <source>%1 days ago</source>
            <translation>há %1 dias</translation>
        </message>
        <message>
            <source>Last solved
%1</source>
            <translation>Último resolvido
%1</translation>
        </message>
    </context>
    <context>
        <name>DialogKey</name>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
    </context>
    <context>
        <name>DisplayNames</name>
        <message>
            <source>None</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Suave</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Mestre</translation>
        </message>
        <message>
            <source>Jungle</source>
            <translation>Selva</translation>
        </message>
        <message>
            <source>Ocean</source>
            <translation>Oceano</translation>
        </message>
        <message>
            <source>Mountain</source>
            <translation>Serra</translation>
        </message>
        <message>
            <source>Desert</source>
            <translation>Deserto</translation>
        </message>
        <message>
            <source>Arctic</source>
            <translation>Ártico</translation>
        </message>
        <message>
            <source>Volcano</source>
            <translation>Vulcão</translation>
        </message>
        <message>
            <source>Pyramid</source>
            <translation>Pirâmide</translation>
        </message>
        <message>
            <source>Puzzle</source>
            <translation>Sudoku</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avançado</translation>
        </message>
        <message>
            <source>Ultra</source>
            <translation>Ultra</translation>
        </message>
        <message>
            <source>Hyper</source>
            <translation>Hiper</translation>
        </message>
        <message>
            <source>Extreme</source>
            <translation>Extremo</translation>
        </message>
    </context>
    <context>
        <name>FullScreenAdController</name>
        <message>
            <source>Reward earned</source>
            <translation>Prêmio ganho</translation>
        </message>
        <message>
            <source>Reward in %1 s</source>
            <translation>Prêmio em %1 s</translation>
        </message>
    </context>
    <context>
        <name>GameManagerController</name>
        <message>
            <source>&lt;b&gt;Enjoying Numerella?&lt;/b&gt;
A rating on Google Play helps other players find it.</source>
            <translation>&lt;b&gt;Gostando do Numerella?&lt;/b&gt;
Uma avaliação no Google Play ajuda outros jogadores a encontrá-lo.</translation>
        </message>
        <message>
            <source>Paste or type a puzzle: its code, its reference number, or its 81 cells with . or 0 for a blank.</source>
            <translation>Cole ou digite um sudoku: seu código, seu número ou suas 81 casas com . ou 0 para uma vazia.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Can't save right now&lt;/b&gt;
The device may be out of space. Keep playing: your progress will be saved as soon as there is room.</source>
            <translation>&lt;b&gt;Não é possível salvar agora&lt;/b&gt;
O aparelho pode estar sem espaço. Continue jogando: seu progresso será salvo assim que houver espaço.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Some progress could not be read&lt;/b&gt;
A copy of it was kept in the game's data folder, so nothing was thrown away.</source>
            <translation>&lt;b&gt;Parte do progresso não pôde ser lida&lt;/b&gt;
Uma cópia foi guardada na pasta de dados do jogo, então nada foi perdido.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Saved progress was damaged&lt;/b&gt;
Everything that could still be read was kept. The damaged file is kept as %1 in the game's data folder.</source>
            <translation>&lt;b&gt;O progresso salvo estava danificado&lt;/b&gt;
Tudo o que ainda podia ser lido foi mantido. O arquivo danificado está guardado como %1 na pasta de dados do jogo.</translation>
        </message>
    </context>
    <context>
        <name>HelpItem</name>
        <message>
            <source>Open Settings</source>
            <translation>Abrir ajustes</translation>
        </message>
    </context>
    <context>
        <name>HelpPanel</name>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Privacidade</translation>
        </message>
    </context>
    <context>
        <name>HouseAds</name>
        <message>
            <source>Try the daily puzzles</source>
            <translation>Experimente os sudokus diários</translation>
        </message>
        <message>
            <source>Five new puzzles every day</source>
            <translation>Cinco sudokus novos por dia</translation>
        </message>
        <message>
            <source>Five fresh puzzles every day, one for each level and the same for every player. Solve one for a star and a spin of the reward wheel.</source>
            <translation>Cinco sudokus novos por dia, um por nível e iguais para todos. Resolva um e ganhe uma estrela e um giro da roleta.</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>Entendi</translation>
        </message>
        <message>
            <source>Kakuro Kingdom</source>
            <translation>Kakuro Kingdom</translation>
        </message>
        <message>
            <source>Crossword sums for number lovers</source>
            <translation>Somas cruzadas para quem ama números</translation>
        </message>
        <message>
            <source>Fill every run of cells to its total. Hundreds of hand-graded kakuro puzzles from the makers of Numerella.</source>
            <translation>Preencha cada sequência de casas até o seu total. Centenas de kakuros classificados à mão, dos criadores do Numerella.</translation>
        </message>
        <message>
            <source>Get it</source>
            <translation>Obter</translation>
        </message>
        <message>
            <source>Play the Sudoku Pyramids</source>
            <translation>Jogue as pirâmides</translation>
        </message>
        <message>
            <source>Six towers, one brick at a time</source>
            <translation>Seis torres, tijolo por tijolo</translation>
        </message>
        <message>
            <source>Build six towers brick by brick. Every brick is a puzzle, and every level of a tower is a little harder than the last.</source>
            <translation>Construa seis torres tijolo por tijolo. Cada tijolo é um sudoku, e cada nível de uma torre é um pouco mais difícil que o anterior.</translation>
        </message>
        <message>
            <source>Nonogram Nights</source>
            <translation>Nonogram Nights</translation>
        </message>
        <message>
            <source>Paint hidden pictures with logic</source>
            <translation>Pinte imagens escondidas com lógica</translation>
        </message>
        <message>
            <source>Shade the cells the number clues ask for and watch a picture appear. Calm, clever puzzles that never need a guess.</source>
            <translation>Pinte as casas que as pistas pedem e veja uma imagem surgir. Quebra-cabeças calmos e espertos que nunca pedem chute.</translation>
        </message>
        <message>
            <source>Stuck? Ask for a hint</source>
            <translation>Travou? Peça uma dica</translation>
        </message>
        <message>
            <source>Assist shows where to look next</source>
            <translation>A ajuda mostra onde olhar</translation>
        </message>
        <message>
            <source>Assist first marks the cell to look at, then explains why, and only then reveals the digit.</source>
            <translation>A ajuda marca primeiro a casa a olhar, depois explica por quê e só então revela o número.</translation>
        </message>
        <message>
            <source>Killer Cages</source>
            <translation>Killer Cages</translation>
        </message>
        <message>
            <source>Sudoku with sums</source>
            <translation>Sudoku com somas</translation>
        </message>
        <message>
            <source>Classic sudoku rules, and every dashed cage adds up to its number. From gentle to fiendish, from the makers of Numerella.</source>
            <translation>Regras clássicas do sudoku, e cada gaiola tracejada soma o seu número. Do suave ao diabólico, dos criadores do Numerella.</translation>
        </message>
        <message>
            <source>Make your own puzzles</source>
            <translation>Crie seus próprios sudokus</translation>
        </message>
        <message>
            <source>Type in any puzzle and play it</source>
            <translation>Digite um sudoku e jogue</translation>
        </message>
        <message>
            <source>Type in a puzzle from a newspaper or a friend: the game checks as you type that it has exactly one solution.</source>
            <translation>Digite um sudoku de um jornal ou de um amigo: o jogo confere enquanto você digita que ele tem uma só solução.</translation>
        </message>
    </context>
    <context>
        <name>KeyGrid</name>
        <message>
            <source>Erase</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>%1, %2 left</source>
            <translation>%1, restam %2</translation>
        </message>
    </context>
    <context>
        <name>KeypadController</name>
        <message>
            <source>%1 Puzzle</source>
            <translation>Nível %1</translation>
        </message>
        <message>
            <source>Add More Clues</source>
            <translation>Faltam pistas</translation>
        </message>
        <message>
            <source>No Valid Solution!</source>
            <translation>Sem solução válida!</translation>
        </message>
        <message>
            <source>Already Completed!</source>
            <translation>Já completo!</translation>
        </message>
        <message>
            <source>Solved Puzzle</source>
            <translation>Resolvido</translation>
        </message>
        <message>
            <source>Solved  %1</source>
            <translation>Resolvido  %1</translation>
        </message>
        <message>
            <source>%1  %2</source>
            <translation>%1  %2</translation>
        </message>
        <message>
            <source>%1
Puzzle %2</source>
            <translation>%1
Sudoku %2</translation>
        </message>
        <message>
            <source>Daily
Puzzle %1</source>
            <translation>Diário
Sudoku %1</translation>
        </message>
        <message>
            <source>Custom
Puzzle</source>
            <translation>Sudoku
próprio</translation>
        </message>
        <message>
            <source>Puzzle
#%1</source>
            <translation>Sudoku
nº %1</translation>
        </message>
        <message>
            <source>Custom
Puzzle %1</source>
            <translation>Sudoku
próprio %1</translation>
        </message>
    </context>
    <context>
        <name>LeaderPanel</name>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Leaderboards</source>
            <translation>Placares</translation>
        </message>
        <message>
            <source>PUZZLES SOLVED</source>
            <translation>SUDOKUS RESOLVIDOS</translation>
        </message>
        <message>
            <source>DAILY AND PYRAMIDS</source>
            <translation>DIÁRIOS E PIRÂMIDES</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Climb the leaderboards</source>
            <translation>Suba nos placares</translation>
        </message>
        <message>
            <source>Sign in with Google Play Games to post your solved puzzles, daily stars and pyramids, and see how you rank.</source>
            <translation>Entre no Google Play Games para publicar seus sudokus, estrelas e pirâmides e ver sua posição.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Entrar</translation>
        </message>
    </context>
    <context>
        <name>LeaderPanelController</name>
        <message>
            <source>Failed to sign in to
Google Play Game Services</source>
            <translation>Não foi possível entrar
no Google Play Games</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Suave</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Mestre</translation>
        </message>
        <message>
            <source>Daily puzzles</source>
            <translation>Sudokus diários</translation>
        </message>
        <message>
            <source>Pyramids built</source>
            <translation>Pirâmides</translation>
        </message>
        <message>
            <source>Pyramid blocks</source>
            <translation>Tijolos</translation>
        </message>
    </context>
    <context>
        <name>LocalLeaderboard</name>
        <message>
            <source>GAME SERVICES · THIS DEVICE</source>
            <translation>SERVIÇOS DE JOGO · ESTE APARELHO</translation>
        </message>
        <message>
            <source>You</source>
            <translation>Você</translation>
        </message>
        <message>
            <source>Your best on this device.</source>
            <translation>Seu recorde neste aparelho.</translation>
        </message>
        <message>
            <source>No score yet: solve a puzzle to get on the board.</source>
            <translation>Ainda sem pontos: resolva um sudoku para entrar no placar.</translation>
        </message>
        <message>
            <source>All boards</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>%1, best %2</source>
            <translation>%1, recorde %2</translation>
        </message>
    </context>
    <context>
        <name>LocalLeaderboardController</name>
        <message>
            <source>Leaderboards</source>
            <translation>Placares</translation>
        </message>
        <message>
            <source>Gentle puzzles solved</source>
            <translation>Sudokus suaves resolvidos</translation>
        </message>
        <message>
            <source>Easy puzzles solved</source>
            <translation>Sudokus fáceis resolvidos</translation>
        </message>
        <message>
            <source>Medium puzzles solved</source>
            <translation>Sudokus médios resolvidos</translation>
        </message>
        <message>
            <source>Hard puzzles solved</source>
            <translation>Sudokus difíceis resolvidos</translation>
        </message>
        <message>
            <source>Master puzzles solved</source>
            <translation>Sudokus mestre resolvidos</translation>
        </message>
        <message>
            <source>Daily puzzles solved</source>
            <translation>Sudokus diários resolvidos</translation>
        </message>
        <message>
            <source>Pyramids built</source>
            <translation>Pirâmides construídas</translation>
        </message>
        <message>
            <source>Pyramid blocks</source>
            <translation>Tijolos de pirâmide</translation>
        </message>
    </context>
    <context>
        <name>MainMenuController</name>
        <message>
            <source>You start with %1 hint points
and %2 solver tickets. Complete
the daily Sudokus for more.</source>
            <translation>Você começa com %1 pontos de dica
e %2 tíquetes de solução. Faça os
sudokus diários para ganhar mais.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Don't ask again</source>
            <translation>Não perguntar mais</translation>
        </message>
    </context>
    <context>
        <name>MessageBoxController</name>
        <message>
            <source>Yes</source>
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Rate</source>
            <translation>Avaliar</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Agora não</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Revisão</translation>
        </message>
    </context>
    <context>
        <name>ModeMenuBar</name>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
    </context>
    <context>
        <name>MoreGames</name>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Mais</translation>
        </message>
        <message>
            <source>Games</source>
            <translation>jogos</translation>
        </message>
        <message>
            <source>Kakuro Kingdom</source>
            <translation>Kakuro Kingdom</translation>
        </message>
        <message>
            <source>Crossword sums: fill every run of cells to its total.</source>
            <translation>Somas cruzadas: preencha cada sequência de casas até o seu total.</translation>
        </message>
        <message>
            <source>Nonogram Nights</source>
            <translation>Nonogram Nights</translation>
        </message>
        <message>
            <source>Paint hidden pictures from the number clues, cell by cell.</source>
            <translation>Pinte imagens escondidas a partir das pistas, casa por casa.</translation>
        </message>
        <message>
            <source>Killer Cages</source>
            <translation>Killer Cages</translation>
        </message>
        <message>
            <source>Sudoku with sums: every dashed cage adds up to its number.</source>
            <translation>Sudoku com somas: cada gaiola tracejada soma o seu número.</translation>
        </message>
        <message>
            <source>More about %1</source>
            <translation>Mais sobre %1</translation>
        </message>
    </context>
    <context>
        <name>NumberInput</name>
        <message>
            <source>Cancel</source>
            <translation>Voltar</translation>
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
            <translation>Último visto: nº %1</translation>
        </message>
        <message>
            <source>At most 9 digits</source>
            <translation>No máximo 9 dígitos</translation>
        </message>
    </context>
    <context>
        <name>PasteInput</name>
        <message>
            <source>e.g. AnLua2Td2T… or 4..512..9…</source>
            <translation>ex.: AnLua2Td2T… ou 4..512..9…</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Colar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>PasteInputController</name>
        <message>
            <source>The clipboard holds no text.</source>
            <translation>A área de transferência não tem texto.</translation>
        </message>
    </context>
    <context>
        <name>PauseButton</name>
        <message>
            <source>Resume</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausar</translation>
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
            <translation>ALEATÓRIO</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Suave</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Mestre</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estatísticas</translation>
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
            <translation>Encerrar o sudoku nº %1
e começar um novo?</translation>
        </message>
    </context>
    <context>
        <name>PlainStats</name>
        <message>
            <source>Gentle</source>
            <translation>Suave</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Mestre</translation>
        </message>
        <message>
            <source>All Levels</source>
            <translation>Todos os níveis</translation>
        </message>
        <message>
            <source>Random Sudoku</source>
            <translation>Sudoku aleatório</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Revisão</translation>
        </message>
    </context>
    <context>
        <name>PrivacyController</name>
        <message>
            <source>Privacy Policy</source>
            <translation>Privacidade</translation>
        </message>
        <message>
            <source>This game uses third-party software that may collect and use the personal data described below.</source>
            <translation>Este jogo usa software de terceiros que pode coletar e usar os dados pessoais descritos abaixo.</translation>
        </message>
        <message>
            <source>Personalized Adverts</source>
            <translation>Anúncios personalizados</translation>
        </message>
        <message>
            <source>For personalized adverts, mobile identifiers along with previously collected or historical data are used to determine or influence the advert selection.</source>
            <translation>Para anúncios personalizados, identificadores móveis e dados coletados antes são usados para escolher ou influenciar os anúncios.</translation>
        </message>
        <message>
            <source>Game Analytics</source>
            <translation>Análise do jogo</translation>
        </message>
        <message>
            <source>Game Analytics collects gameplay and device data to improve the game by providing analytics, diagnostic, and usage information to developers.</source>
            <translation>O Game Analytics coleta dados do jogo e do aparelho para melhorá-lo, dando aos desenvolvedores análises, diagnósticos e dados de uso.</translation>
        </message>
        <message>
            <source>Game Services</source>
            <translation>Serviços de jogo</translation>
        </message>
        <message>
            <source>If game services are enabled, then the win information will be recorded against the user to show the win in the leaderboards.</source>
            <translation>Se os serviços de jogo estiverem ativos, as vitórias são registradas para o jogador e mostradas nos placares.</translation>
        </message>
        <message>
            <source>Third-Party Services Used</source>
            <translation>Serviços de terceiros usados</translation>
        </message>
        <message>
            <source>Further Information:</source>
            <translation>Mais informações:</translation>
        </message>
    </context>
    <context>
        <name>ProgressTransfer</name>
        <message>
            <source>This file is not a Numerella progress backup.</source>
            <translation>Este arquivo não é um backup de progresso do Numerella.</translation>
        </message>
        <message>
            <source>The backup is incomplete: it was cut short.</source>
            <translation>O backup está incompleto: foi cortado.</translation>
        </message>
        <message>
            <source>The backup is damaged.</source>
            <translation>O backup está danificado.</translation>
        </message>
        <message>
            <source>It was made by a newer version of the game (format %1).
Update the game to restore it.</source>
            <translation>Ele foi feito por uma versão mais nova do jogo (formato %1).
Atualize o jogo para restaurá-lo.</translation>
        </message>
        <message>
            <source>The backup file is gone.</source>
            <translation>O arquivo de backup não está mais lá.</translation>
        </message>
        <message>
            <source>The backup file cannot be read.</source>
            <translation>O arquivo de backup não pode ser lido.</translation>
        </message>
        <message>
            <source>This file is far too large to be a Numerella progress backup.</source>
            <translation>Este arquivo é grande demais para ser um backup de progresso do Numerella.</translation>
        </message>
        <message>
            <source>Your current progress could not be saved first:
%1
Nothing was changed.</source>
            <translation>Não foi possível salvar antes o seu progresso atual:
%1
Nada foi alterado.</translation>
        </message>
        <message>
            <source>The backup could not be written to this device&apos;s storage.
Your progress before the restore is kept in
%1</source>
            <translation>O backup não pôde ser gravado no armazenamento deste aparelho.
Seu progresso de antes da restauração está guardado em
%1</translation>
        </message>
        <message>
            <source>The backup cannot be restored.
Nothing was changed.</source>
            <translation>O backup não pode ser restaurado.
Nada foi alterado.</translation>
        </message>
        <message>
            <source>%1 saved puzzle</source>
            <translation>%1 sudoku salvo</translation>
        </message>
        <message>
            <source>%1 saved puzzles</source>
            <translation>%1 sudokus salvos</translation>
        </message>
        <message>
            <source>no readable progress, %1</source>
            <translation>nenhum progresso legível, %1</translation>
        </message>
        <message>
            <source>%1, %2, %3, %4</source>
            <translation>%1, %2, %3, %4</translation>
        </message>
        <message>
            <source>%1 puzzle solved</source>
            <translation>%1 sudoku resolvido</translation>
        </message>
        <message>
            <source>%1 puzzles solved</source>
            <translation>%1 sudokus resolvidos</translation>
        </message>
        <message>
            <source>%1 daily star</source>
            <translation>%1 estrela diária</translation>
        </message>
        <message>
            <source>%1 daily stars</source>
            <translation>%1 estrelas diárias</translation>
        </message>
        <message>
            <source>%1 pyramid brick</source>
            <translation>%1 tijolo de pirâmide</translation>
        </message>
        <message>
            <source>%1 pyramid bricks</source>
            <translation>%1 tijolos de pirâmide</translation>
        </message>
        <message>
            <source>no readable progress</source>
            <translation>nenhum progresso legível</translation>
        </message>
        <message>
            <source>%1 solved, %2, %3</source>
            <translation>%1 resolvidos, %2, %3</translation>
        </message>
        <message>
            <source>%1 star</source>
            <translation>%1 estrela</translation>
        </message>
        <message>
            <source>%1 stars</source>
            <translation>%1 estrelas</translation>
        </message>
        <message>
            <source>%1 brick</source>
            <translation>%1 tijolo</translation>
        </message>
        <message>
            <source>%1 bricks</source>
            <translation>%1 tijolos</translation>
        </message>
        <message>
            <source>The backup could not be written:
%1</source>
            <translation>Não foi possível gravar o backup:
%1</translation>
        </message>
        <message>
            <source>Progress backed up:
%1

Saved to
%2</source>
            <translation>Progresso salvo:
%1

Salvo em
%2</translation>
        </message>
        <message>
            <source>Leave the puzzle first:
progress is restored from the main menu's settings.</source>
            <translation>Saia do sudoku primeiro:
o progresso é restaurado nas configurações do menu principal.</translation>
        </message>
        <message>
            <source>No backup found.
Put a backup file in
%1
to restore it.</source>
            <translation>Nenhum backup encontrado.
Coloque um arquivo de backup em
%1
para restaurá-lo.</translation>
        </message>
        <message>
            <source>The backup of %1 cannot be restored.
%2
Nothing was changed.</source>
            <translation>O backup de %1 não pode ser restaurado.
%2
Nada foi alterado.</translation>
        </message>
        <message>
            <source>Restore the backup of %1?

This device: %2
Backup: %3

It replaces everything here; your current progress is kept in a file first.</source>
            <translation>Restaurar o backup de %1?

Este aparelho: %2
Backup: %3

Ele substitui tudo aqui; seu progresso atual é guardado antes em um arquivo.</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Progress restored:
%1

Your earlier progress is kept in
%2</source>
            <translation>Progresso restaurado:
%1

Seu progresso anterior está guardado em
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
            <translation>Pausado</translation>
        </message>
        <message>
            <source>The clock stands still.
Tap the play button to go on.</source>
            <translation>O relógio está parado.
Toque no botão de reproduzir para continuar.</translation>
        </message>
    </context>
    <context>
        <name>PuzzleController</name>
        <message>
            <source>The puzzle currently has no valid solutions. There must be an mistake somewhere.</source>
            <translation>O sudoku está sem solução válida agora. Há um erro em algum lugar.</translation>
        </message>
        <message>
            <source>The puzzle has been solved.
Do you want to start a new puzzle?</source>
            <translation>O sudoku está resolvido.
Quer começar um novo?</translation>
        </message>
        <message>
            <source>Do you really want to clear the whole puzzle?</source>
            <translation>Quer mesmo limpar o sudoku inteiro?</translation>
        </message>
        <message>
            <source>Congratulations.

Puzzle successfully solved.</source>
            <translation>Parabéns!

Sudoku resolvido.</translation>
        </message>
        <message>
            <source>Do you wish to do
another custom puzzle?</source>
            <translation>Fazer outro
sudoku próprio?</translation>
        </message>
        <message>
            <source>Do you wish to do
another daily puzzle?</source>
            <translation>Fazer outro
sudoku diário?</translation>
        </message>
        <message>
            <source>Do you wish to do
another pyramid puzzle?</source>
            <translation>Fazer outro sudoku
de pirâmide?</translation>
        </message>
        <message>
            <source>Do you wish to do
another gentle puzzle?</source>
            <translation>Fazer outro
sudoku suave?</translation>
        </message>
        <message>
            <source>Do you wish to do
another easy puzzle?</source>
            <translation>Fazer outro
sudoku fácil?</translation>
        </message>
        <message>
            <source>Do you wish to do
another medium puzzle?</source>
            <translation>Fazer outro
sudoku médio?</translation>
        </message>
        <message>
            <source>Do you wish to do
another hard puzzle?</source>
            <translation>Fazer outro
sudoku difícil?</translation>
        </message>
        <message>
            <source>Do you wish to do
another master puzzle?</source>
            <translation>Fazer outro
sudoku mestre?</translation>
        </message>
        <message>
            <source>Do you wish to do
another puzzle?</source>
            <translation>Fazer outro
sudoku?</translation>
        </message>
        <message>
            <source>The puzzle has been solved,
so no hints are necessary.</source>
            <translation>O sudoku está resolvido,
não precisa de dicas.</translation>
        </message>
        <message>
            <source>The puzzle has conflicting numbers which need removing before you can get hints.</source>
            <translation>O sudoku tem números em conflito que precisam sair antes de pedir dicas.</translation>
        </message>
        <message>
            <source>Do you want to spend
another Hint Point to
know what to look for?</source>
            <translation>Quer gastar
outro ponto de dica para
saber o que procurar?</translation>
        </message>
        <message>
            <source>Do you want to spend
one more Hint Point to
reveal the number?</source>
            <translation>Quer gastar
mais um ponto de dica para
revelar o número?</translation>
        </message>
        <message>
            <source>Do you want to spend
a Hint Point for a hint
of where to look?</source>
            <translation>Quer gastar
um ponto de dica para saber
onde olhar?</translation>
        </message>
        <message>
            <source>You have no hint points left.

Watch a complete advert
to earn %1 hint points?</source>
            <translation>Você não tem mais pontos de dica.

Assistir a um anúncio inteiro
para ganhar %1 pontos?</translation>
        </message>
        <message>
            <source>%1 minutes</source>
            <translation>%1 minutos</translation>
        </message>
        <message>
            <source>%1 seconds</source>
            <translation>%1 segundos</translation>
        </message>
        <message>
            <source>You have no hint points left.

In about %1 you can watch an advert for points.</source>
            <translation>Você não tem mais pontos de dica.

Em cerca de %1 poderá ver um anúncio para ganhar pontos.</translation>
        </message>
        <message>
            <source>Advert skipped and not watched</source>
            <translation>Anúncio pulado e não assistido</translation>
        </message>
        <message>
            <source>Added %1 more Hint Points</source>
            <translation>Mais %1 pontos de dica</translation>
        </message>
        <message>
            <source>You have no solve tickets.
Daily Sudokus can give
solve tickets as rewards.</source>
            <translation>Você não tem tíquetes de solução.
Os sudokus diários podem
dá-los como prêmio.</translation>
        </message>
        <message>
            <source>Do you want to
spend a solve ticket?</source>
            <translation>Quer usar um
tíquete de solução?</translation>
        </message>
        <message>
            <source>You can only do that for a puzzle with a single solution.</source>
            <translation>Só é possível com um sudoku de solução única.</translation>
        </message>
        <message>
            <source>Enter the number of the custom puzzle you wish to overwrite.</source>
            <translation>Digite o número do sudoku próprio que quer substituir.</translation>
        </message>
        <message>
            <source>Overwrite exist custom puzzle %1 ?</source>
            <translation>Substituir o sudoku próprio %1?</translation>
        </message>
        <message>
            <source>The notes in this cell leave out
the digit that belongs here.</source>
            <translation>As notas desta casa deixam de fora
o número que vai aqui.</translation>
        </message>
        <message>
            <source>This %1 does not fit the solution.</source>
            <translation>Este %1 não combina com a solução.</translation>
        </message>
        <message>
            <source>Undo to before it</source>
            <translation>Desfazer até antes</translation>
        </message>
        <message>
            <source>Remove it</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>Review</name>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Próximo</translation>
        </message>
        <message>
            <source>Jump to the hardest step</source>
            <translation>Ir ao passo mais difícil</translation>
        </message>
        <message>
            <source>Row %1, column %2</source>
            <translation>Linha %1, coluna %2</translation>
        </message>
        <message>
            <source>candidate %1, locked</source>
            <translation>candidato %1, bloqueado</translation>
        </message>
        <message>
            <source>candidate %1, removed</source>
            <translation>candidato %1, removido</translation>
        </message>
        <message>
            <source>empty</source>
            <translation>vazia</translation>
        </message>
        <message>
            <source>%1, given</source>
            <translation>%1, dado</translation>
        </message>
        <message>
            <source>%1, placed in this step</source>
            <translation>%1, colocado nesta etapa</translation>
        </message>
        <message>
            <source>%1, a guess</source>
            <translation>%1, um palpite</translation>
        </message>
    </context>
    <context>
        <name>SagaMenu</name>
        <message>
            <source>SUDOKU</source>
            <translation>PIRÂMIDES</translation>
        </message>
        <message>
            <source>PYRAMIDS</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estatísticas</translation>
        </message>
    </context>
    <context>
        <name>SagaStats</name>
        <message>
            <source>Sudoku Pyramids</source>
            <translation>Pirâmides sudoku</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Revisão</translation>
        </message>
    </context>
    <context>
        <name>SagaTower</name>
        <message>
            <source>Previous level</source>
            <translation>Nível anterior</translation>
        </message>
        <message>
            <source>Next level</source>
            <translation>Próximo nível</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
    </context>
    <context>
        <name>SagaTowerController</name>
        <message>
            <source>%1
Pyramid</source>
            <translation>Pirâmide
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
            <translation>Parabéns, você completou: %1.

Você ganhou %2 pontos de dica.</translation>
        </message>
        <message>
            <source>Do you want to start
the %1 %2?</source>
            <translation>Quer começar
%1 %2?</translation>
        </message>
    </context>
    <context>
        <name>Settings</name>
        <message>
            <source>Options</source>
            <translation>Opções</translation>
        </message>
        <message>
            <source>Right-handed</source>
            <translation>Destro</translation>
        </message>
        <message>
            <source>Highlight clashes</source>
            <translation>Marcar conflitos</translation>
        </message>
        <message>
            <source>Highlight row, column, box</source>
            <translation>Marcar linha, coluna, caixa</translation>
        </message>
        <message>
            <source>Highlight same digits</source>
            <translation>Marcar números iguais</translation>
        </message>
        <message>
            <source>Hide finished digits</source>
            <translation>Ocultar números completos</translation>
        </message>
        <message>
            <source>Fill in notes</source>
            <translation>Preencher notas</translation>
        </message>
        <message>
            <source>Clear notes automatically</source>
            <translation>Apagar notas sozinho</translation>
        </message>
        <message>
            <source>Winning animation</source>
            <translation>Animação de vitória</translation>
        </message>
        <message>
            <source>Confirm hints</source>
            <translation>Confirmar dicas</translation>
        </message>
        <message>
            <source>Show timer</source>
            <translation>Mostrar relógio</translation>
        </message>
        <message>
            <source>Cells</source>
            <translation>Casas</translation>
        </message>
        <message>
            <source>Table</source>
            <translation>Mesa</translation>
        </message>
        <message>
            <source>Effect</source>
            <translation>Efeito</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Progresso</translation>
        </message>
        <message>
            <source>Back up progress</source>
            <translation>Fazer backup</translation>
        </message>
        <message>
            <source>Restore progress</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Large notes</source>
            <translation>Notas grandes</translation>
        </message>
        <message>
            <source>Player aids</source>
            <translation>Ajudas</translation>
        </message>
        <message>
            <source>Check the board before hints</source>
            <translation>Verificar antes das dicas</translation>
        </message>
        <message>
            <source>Show mistakes</source>
            <translation>Mostrar erros</translation>
        </message>
        <message>
            <source>Digit first</source>
            <translation>Número primeiro</translation>
        </message>
        <message>
            <source>Digits left on keys</source>
            <translation>Restantes nas teclas</translation>
        </message>
    </context>
    <context>
        <name>SettingsController</name>
        <message>
            <source>Classic</source>
            <translation>Clássico</translation>
        </message>
        <message>
            <source>Pastel</source>
            <translation>Pastel</translation>
        </message>
        <message>
            <source>Vivid</source>
            <translation>Vivo</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>Rosa</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Roxo</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Amber</source>
            <translation>Âmbar</translation>
        </message>
        <message>
            <source>Moss</source>
            <translation>Musgo</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Amarelo</translation>
        </message>
        <message>
            <source>Night</source>
            <translation>Noite</translation>
        </message>
        <message>
            <source>Dawn</source>
            <translation>Aurora</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Vermelho</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Cinza</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Preto</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Branco</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Ciano</translation>
        </message>
        <message>
            <source>Pine</source>
            <translation>Pinho</translation>
        </message>
        <message>
            <source>Oak</source>
            <translation>Carvalho</translation>
        </message>
        <message>
            <source>Walnut</source>
            <translation>Nogueira</translation>
        </message>
        <message>
            <source>Metal</source>
            <translation>Metal</translation>
        </message>
        <message>
            <source>Nebula</source>
            <translation>Nebulosa</translation>
        </message>
        <message>
            <source>Cosmic</source>
            <translation>Cósmico</translation>
        </message>
        <message>
            <source>Hot</source>
            <translation>Calor</translation>
        </message>
        <message>
            <source>Lava</source>
            <translation>Lava</translation>
        </message>
        <message>
            <source>Algae</source>
            <translation>Algas</translation>
        </message>
        <message>
            <source>Cells</source>
            <translation>Células</translation>
        </message>
        <message>
            <source>Candy</source>
            <translation>Bala</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>Prata</translation>
        </message>
        <message>
            <source>Gold</source>
            <translation>Ouro</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Baixo</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Cima</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>Radial</translation>
        </message>
        <message>
            <source>High contrast</source>
            <translation>Alto contraste</translation>
        </message>
        <message>
            <source>Colour-blind safe</source>
            <translation>Para daltônicos</translation>
        </message>
    </context>
    <context>
        <name>SharePanel</name>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>SharePanelController</name>
        <message>
            <source>Puzzle #%1</source>
            <translation>Sudoku nº %1</translation>
        </message>
        <message>
            <source>Your puzzle</source>
            <translation>Seu sudoku</translation>
        </message>
        <message>
            <source>Code copied</source>
            <translation>Código copiado</translation>
        </message>
        <message>
            <source>Line copied</source>
            <translation>Linha copiada</translation>
        </message>
    </context>
    <context>
        <name>SheetPrinter</name>
        <message>
            <source>The sheet could not be written:
%1</source>
            <translation>Não foi possível salvar a folha:
%1</translation>
        </message>
        <message>
            <source>Sheet written to
%1</source>
            <translation>Folha salva em
%1</translation>
        </message>
    </context>
    <context>
        <name>SlotInput</name>
        <message>
            <source>Slot %1</source>
            <translation>Espaço %1</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Voltar</translation>
        </message>
    </context>
    <context>
        <name>SlotRow</name>
        <message>
            <source>Saved Puzzles</source>
            <translation>Sudokus salvos</translation>
        </message>
        <message>
            <source>play it</source>
            <translation>jogar</translation>
        </message>
    </context>
    <context>
        <name>SlotTile</name>
        <message>
            <source>play it</source>
            <translation>jogar</translation>
        </message>
        <message>
            <source>Saved puzzle %1, empty</source>
            <translation>Espaço %1, vazio</translation>
        </message>
        <message>
            <source>Saved puzzle %1, %2</source>
            <translation>Espaço %1, %2</translation>
        </message>
    </context>
    <context>
        <name>SlotsMenu</name>
        <message>
            <source>Type In a Puzzle</source>
            <translation>Digitar um sudoku</translation>
        </message>
        <message>
            <source>Paste a Puzzle</source>
            <translation>Colar um sudoku</translation>
        </message>
    </context>
    <context>
        <name>SocialAPI</name>
        <message>
            <source>You need to be signed in
to access the leaderboards.</source>
            <translation>Entre na sua conta para
ver os placares.</translation>
        </message>
    </context>
    <context>
        <name>SolveMenuController</name>
        <message>
            <source>Enter the unique reference of
the puzzle you wish to solve.</source>
            <translation>Digite o número do sudoku
que quer resolver.</translation>
        </message>
    </context>
    <context>
        <name>SolverMenu</name>
        <message>
            <source>SUDOKU</source>
            <translation>RESOLVER</translation>
        </message>
        <message>
            <source>SOLVER</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>Solve by Number</source>
            <translation>Resolver por número</translation>
        </message>
        <message>
            <source>solve it</source>
            <translation>resolver</translation>
        </message>
    </context>
    <context>
        <name>StepTexts</name>
        <message>
            <source>row %1, column %2</source>
            <translation>linha %1, coluna %2</translation>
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
            <translation>Único nu</translation>
        </message>
        <message>
            <source>Hidden single</source>
            <translation>Único oculto</translation>
        </message>
        <message>
            <source>Locked candidates</source>
            <translation>Candidatos travados</translation>
        </message>
        <message>
            <source>Guess</source>
            <translation>Palpite</translation>
        </message>
        <message>
            <source>a naked single</source>
            <translation>um único nu</translation>
        </message>
        <message>
            <source>a hidden single</source>
            <translation>um único oculto</translation>
        </message>
        <message>
            <source>locked candidates</source>
            <translation>candidatos travados</translation>
        </message>
        <message>
            <source>a guess</source>
            <translation>um palpite</translation>
        </message>
        <message>
            <source>Only one number is possible
as all others can be found
in the row, column or box.</source>
            <translation>Só um número é possível,
pois todos os outros já estão
na linha, na coluna ou no bloco.</translation>
        </message>
        <message>
            <source>One of the possible
numbers is not allowed
anywhere else in the row.</source>
            <translation>Um dos números
possíveis não cabe em
nenhum outro lugar da linha.</translation>
        </message>
        <message>
            <source>One of the possible
numbers is not allowed
anywhere else in the column.</source>
            <translation>Um dos números
possíveis não cabe em
nenhum outro lugar da coluna.</translation>
        </message>
        <message>
            <source>One of the possible
numbers is not allowed
anywhere else in the box.</source>
            <translation>Um dos números
possíveis não cabe em
nenhum outro lugar do bloco.</translation>
        </message>
        <message>
            <source>This cell has just %1 possible numbers to consider.</source>
            <translation>Esta casa só tem %1 números possíveis.</translation>
        </message>
        <message>
            <source>Consider the different possible numbers.</source>
            <translation>Considere os diferentes números possíveis.</translation>
        </message>
        <message>
            <source>
No logic is left: guess among %1.
The solution's branch takes %2.</source>
            <translation>
Não resta lógica: escolha entre %1.
O ramo da solução usa o %2.</translation>
        </message>
        <message>
            <source>In this box the %1 can only be
in one row, so it is not
allowed anywhere else in the row.</source>
            <translation>Neste bloco o %1 só pode ficar
numa linha, então não pode ficar
em nenhum outro lugar da linha.</translation>
        </message>
        <message>
            <source>In this box the %1 can only be
in one column, so it is not
allowed anywhere else in the column.</source>
            <translation>Neste bloco o %1 só pode ficar
numa coluna, então não pode ficar
em nenhum outro lugar da coluna.</translation>
        </message>
        <message>
            <source>In this row the %1 can only be
in one box, so it is not
allowed anywhere else in the box.</source>
            <translation>Nesta linha o %1 só pode ficar
num bloco, então não pode ficar
em nenhum outro lugar do bloco.</translation>
        </message>
        <message>
            <source>In this column the %1 can only be
in one box, so it is not
allowed anywhere else in the box.</source>
            <translation>Nesta coluna o %1 só pode ficar
num bloco, então não pode ficar
em nenhum outro lugar do bloco.</translation>
        </message>
        <message>
            <source>Review: %1 puzzle</source>
            <translation>Revisão: sudoku %1</translation>
        </message>
        <message>
            <source>Step %1 of %2: %3</source>
            <translation>Etapa %1 de %2: %3</translation>
        </message>
        <message>
            <source>This puzzle has no single solution to explain.</source>
            <translation>Este sudoku não tem uma solução única para explicar.</translation>
        </message>
        <message>
            <source>Solved in %1: %2, %3 and %4.</source>
            <translation>Resolvido em %1: %2, %3 e %4.</translation>
        </message>
        <message>
            <source>%1 step</source>
            <translation>%1 etapa</translation>
        </message>
        <message>
            <source>%1 steps</source>
            <translation>%1 etapas</translation>
        </message>
        <message>
            <source>%1 naked single</source>
            <translation>%1 único nu</translation>
        </message>
        <message>
            <source>%1 naked singles</source>
            <translation>%1 únicos nus</translation>
        </message>
        <message>
            <source>%1 hidden single</source>
            <translation>%1 único oculto</translation>
        </message>
        <message>
            <source>%1 hidden singles</source>
            <translation>%1 únicos ocultos</translation>
        </message>
        <message>
            <source>%1 locked candidates step</source>
            <translation>%1 etapa de candidatos travados</translation>
        </message>
        <message>
            <source>%1 locked candidates steps</source>
            <translation>%1 etapas de candidatos travados</translation>
        </message>
        <message>
            <source>Solved by logic alone.</source>
            <translation>Resolvido só com lógica.</translation>
        </message>
        <message>
            <source>Guesses needed: %1.</source>
            <translation>Palpites necessários: %1.</translation>
        </message>
        <message>
            <source> The hardest is step %1, %2.</source>
            <translation> A mais difícil é a etapa %1, %2.</translation>
        </message>
        <message>
            <source>Your time: %1, hints: %2.</source>
            <translation>Seu tempo: %1, dicas: %2.</translation>
        </message>
        <message>
            <source>%1: %2, the one number left there</source>
            <translation>%1: %2, o único número que resta</translation>
        </message>
        <message>
            <source>%1: %2, its one place in row %3</source>
            <translation>%1: %2, seu único lugar na linha %3</translation>
        </message>
        <message>
            <source>%1: %2, its one place in column %3</source>
            <translation>%1: %2, seu único lugar na coluna %3</translation>
        </message>
        <message>
            <source>%1: %2, its one place in box %3</source>
            <translation>%1: %2, seu único lugar no bloco %3</translation>
        </message>
        <message>
            <source>%1: %2; the solution's branch takes %3</source>
            <translation>%1: %2; o ramo da solução usa %3</translation>
        </message>
        <message>
            <source>%1 in box %2 lies in row %3: %4</source>
            <translation>%1 do bloco %2 fica na linha %3: %4</translation>
        </message>
        <message>
            <source>%1 in box %2 lies in column %3: %4</source>
            <translation>%1 do bloco %2 fica na coluna %3: %4</translation>
        </message>
        <message>
            <source>%1 in row %3 lies in box %2: %4</source>
            <translation>%1 da linha %3 fica no bloco %2: %4</translation>
        </message>
        <message>
            <source>%1 in column %3 lies in box %2: %4</source>
            <translation>%1 da coluna %3 fica no bloco %2: %4</translation>
        </message>
        <message>
            <source>%1 candidate removed</source>
            <translation>%1 candidato removido</translation>
        </message>
        <message>
            <source>%1 candidates removed</source>
            <translation>%1 candidatos removidos</translation>
        </message>
    </context>
    <context>
        <name>ToolItem</name>
        <message>
            <source>%1, %2 left</source>
            <translation>%1, restam %2</translation>
        </message>
        <message>
            <source>%1, not available</source>
            <translation>%1, indisponível</translation>
        </message>
    </context>
    <context>
        <name>ToolbarBody</name>
        <message>
            <source>Undo</source>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Sair</translation>
        </message>
    </context>
    <context>
        <name>ToolbarController</name>
        <message>
            <source>Hint</source>
            <translation>Dica</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Resolver</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Answer</source>
            <translation>Resposta</translation>
        </message>
        <message>
            <source>Lots</source>
            <translation>Muitos</translation>
        </message>
    </context>
    <context>
        <name>TopMenu</name>
        <message>
            <source>SUDOKU</source>
            <translation>JOGOS</translation>
        </message>
        <message>
            <source>GAMES</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>Random Sudoku</source>
            <translation>Sudoku aleatório</translation>
        </message>
        <message>
            <source>Daily Sudoku</source>
            <translation>Sudoku diário</translation>
        </message>
        <message>
            <source>Sudoku Pyramids</source>
            <translation>Pirâmides sudoku</translation>
        </message>
        <message>
            <source>Custom Sudoku</source>
            <translation>Sudoku próprio</translation>
        </message>
        <message>
            <source>Sudoku Solver</source>
            <translation>Resolver sudoku</translation>
        </message>
        <message>
            <source>Awards</source>
            <translation>Prêmios</translation>
        </message>
        <message>
            <source>Scores</source>
            <translation>Placar</translation>
        </message>
        <message>
            <source>More Games</source>
            <translation>Mais jogos</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
    </context>
    <context>
        <name>TopMenuController</name>
        <message>
            <source>Do you want to exit
Numerella?</source>
            <translation>Quer sair do
Numerella?</translation>
        </message>
    </context>
    <context>
        <name>TowerBrick</name>
        <message>
            <source>Brick %1, locked</source>
            <translation>Tijolo %1, bloqueado</translation>
        </message>
        <message>
            <source>Brick %1, solved</source>
            <translation>Tijolo %1, resolvido</translation>
        </message>
        <message>
            <source>Brick %1, play it</source>
            <translation>Tijolo %1, jogar</translation>
        </message>
    </context>
    <context>
        <name>YesterdayMenu</name>
        <message>
            <source>Gentle</source>
            <translation>Suave</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Mestre</translation>
        </message>
        <message>
            <source>YESTERDAY</source>
            <translation>ONTEM</translation>
        </message>
        <message>
            <source>%1 Daily
…</source>
            <translation>%1 diário
…</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jogar</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Resolver</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
    </context>
    <context>
        <name>YesterdayMenuController</name>
        <message>
            <source>%1 Daily was
puzzle #%2</source>
            <translation>%1 diário foi
o sudoku nº %2</translation>
        </message>
    </context>
</TS>
