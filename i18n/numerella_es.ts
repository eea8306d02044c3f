<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>AchItem</name>
        <message>
            <source>Secret</source>
            <translation>Secreto</translation>
        </message>
        <message>
            <source>Keep playing to learn more</source>
            <translation>Sigue jugando para saber más</translation>
        </message>
    </context>
    <context>
        <name>AchPanel</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Achievements</source>
            <translation>Logros</translation>
        </message>
        <message>
            <source>Earned</source>
            <translation>Logrados</translation>
        </message>
        <message>
            <source>Secrets</source>
            <translation>Secretos</translation>
        </message>
    </context>
    <context>
        <name>Achievements</name>
        <message>
            <source>Jungle Frog</source>
            <translation>Rana de la selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 1 puzzle.</source>
            <translation>Resuelve un sudoku del piso 1 de la pirámide de la selva.</translation>
        </message>
        <message>
            <source>Jungle Macaw</source>
            <translation>Guacamayo de la selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 2 puzzle.</source>
            <translation>Resuelve un sudoku del piso 2 de la pirámide de la selva.</translation>
        </message>
        <message>
            <source>Jungle Capybara</source>
            <translation>Capibara de la selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 3 puzzle.</source>
            <translation>Resuelve un sudoku del piso 3 de la pirámide de la selva.</translation>
        </message>
        <message>
            <source>Jungle Monkey</source>
            <translation>Mono de la selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 4 puzzle.</source>
            <translation>Resuelve un sudoku del piso 4 de la pirámide de la selva.</translation>
        </message>
        <message>
            <source>Jungle Tapir</source>
            <translation>Tapir de la selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 5 puzzle.</source>
            <translation>Resuelve un sudoku del piso 5 de la pirámide de la selva.</translation>
        </message>
        <message>
            <source>Jungle Crocodile</source>
            <translation>Cocodrilo de la selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 6 puzzle.</source>
            <translation>Resuelve un sudoku del piso 6 de la pirámide de la selva.</translation>
        </message>
        <message>
            <source>Jungle Cougar</source>
            <translation>Puma de la selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 7 puzzle.</source>
            <translation>Resuelve un sudoku del piso 7 de la pirámide de la selva.</translation>
        </message>
        <message>
            <source>Jungle Tiger</source>
            <translation>Tigre de la selva</translation>
        </message>
        <message>
            <source>Complete a Jungle Pyramid floor 8 puzzle.</source>
            <translation>Resuelve un sudoku del piso 8 de la pirámide de la selva.</translation>
        </message>
        <message>
            <source>Advanced Jungle</source>
            <translation>Selva avanzada</translation>
        </message>
        <message>
            <source>Complete an Advanced Jungle Pyramid.</source>
            <translation>Completa la pirámide de la selva avanzada.</translation>
        </message>
        <message>
            <source>Ultra Jungle</source>
            <translation>Selva ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Jungle Pyramid.</source>
            <translation>Completa la pirámide de la selva ultra.</translation>
        </message>
        <message>
            <source>Hyper Jungle</source>
            <translation>Selva hiper</translation>
        </message>
        <message>
            <source>Complete a Hyper Jungle Pyramid.</source>
            <translation>Completa la pirámide de la selva hiper.</translation>
        </message>
        <message>
            <source>Extreme Jungle</source>
            <translation>Selva extrema</translation>
        </message>
        <message>
            <source>Complete an Extreme Jungle Pyramid.</source>
            <translation>Completa la pirámide de la selva extrema.</translation>
        </message>
        <message>
            <source>Ocean Crab</source>
            <translation>Cangrejo del océano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 1 puzzle.</source>
            <translation>Resuelve un sudoku del piso 1 de la pirámide del océano.</translation>
        </message>
        <message>
            <source>Ocean Lobster</source>
            <translation>Langosta del océano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 2 puzzle.</source>
            <translation>Resuelve un sudoku del piso 2 de la pirámide del océano.</translation>
        </message>
        <message>
            <source>Ocean Octopus</source>
            <translation>Pulpo del océano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 3 puzzle.</source>
            <translation>Resuelve un sudoku del piso 3 de la pirámide del océano.</translation>
        </message>
        <message>
            <source>Ocean Turtle</source>
            <translation>Tortuga del océano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 4 puzzle.</source>
            <translation>Resuelve un sudoku del piso 4 de la pirámide del océano.</translation>
        </message>
        <message>
            <source>Ocean Seal</source>
            <translation>Foca del océano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 5 puzzle.</source>
            <translation>Resuelve un sudoku del piso 5 de la pirámide del océano.</translation>
        </message>
        <message>
            <source>Ocean Dolphin</source>
            <translation>Delfín del océano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 6 puzzle.</source>
            <translation>Resuelve un sudoku del piso 6 de la pirámide del océano.</translation>
        </message>
        <message>
            <source>Ocean Shark</source>
            <translation>Tiburón del océano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 7 puzzle.</source>
            <translation>Resuelve un sudoku del piso 7 de la pirámide del océano.</translation>
        </message>
        <message>
            <source>Ocean Whale</source>
            <translation>Ballena del océano</translation>
        </message>
        <message>
            <source>Complete an Ocean Pyramid floor 8 puzzle.</source>
            <translation>Resuelve un sudoku del piso 8 de la pirámide del océano.</translation>
        </message>
        <message>
            <source>Advanced Ocean</source>
            <translation>Océano avanzada</translation>
        </message>
        <message>
            <source>Complete an Advanced Ocean Pyramid.</source>
            <translation>Completa la pirámide del océano avanzada.</translation>
        </message>
        <message>
            <source>Ultra Ocean</source>
            <translation>Océano ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Ocean Pyramid.</source>
            <translation>Completa la pirámide del océano ultra.</translation>
        </message>
        <message>
            <source>Hyper Ocean</source>
            <translation>Océano hiper</translation>
        </message>
        <message>
            <source>Complete a Hyper Ocean Pyramid.</source>
            <translation>Completa la pirámide del océano hiper.</translation>
        </message>
        <message>
            <source>Extreme Ocean</source>
            <translation>Océano extrema</translation>
        </message>
        <message>
            <source>Complete an Extreme Ocean Pyramid.</source>
            <translation>Completa la pirámide del océano extrema.</translation>
        </message>
        <message>
            <source>Mountain Chinchilla</source>
            <translation>Chinchilla de la montaña</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 1 puzzle.</source>
            <translation>Resuelve un sudoku del piso 1 de la pirámide de la montaña.</translation>
        </message>
        <message>
            <source>Mountain Eagle</source>
            <translation>Águila de la montaña</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 2 puzzle.</source>
            <translation>Resuelve un sudoku del piso 2 de la pirámide de la montaña.</translation>
        </message>
        <message>
            <source>Mountain Deer</source>
            <translation>Ciervo de la montaña</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 3 puzzle.</source>
            <translation>Resuelve un sudoku del piso 3 de la pirámide de la montaña.</translation>
        </message>
        <message>
            <source>Mountain Panda</source>
            <translation>Panda de la montaña</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 4 puzzle.</source>
            <translation>Resuelve un sudoku del piso 4 de la pirámide de la montaña.</translation>
        </message>
        <message>
            <source>Mountain Wolf</source>
            <translation>Lobo de la montaña</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 5 puzzle.</source>
            <translation>Resuelve un sudoku del piso 5 de la pirámide de la montaña.</translation>
        </message>
        <message>
            <source>Mountain Cougar</source>
            <translation>Puma de la montaña</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 6 puzzle.</source>
            <translation>Resuelve un sudoku del piso 6 de la pirámide de la montaña.</translation>
        </message>
        <message>
            <source>Mountain Leopard</source>
            <translation>Leopardo de la montaña</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 7 puzzle.</source>
            <translation>Resuelve un sudoku del piso 7 de la pirámide de la montaña.</translation>
        </message>
        <message>
            <source>Mountain Bear</source>
            <translation>Oso de la montaña</translation>
        </message>
        <message>
            <source>Complete a Mountain Pyramid floor 8 puzzle.</source>
            <translation>Resuelve un sudoku del piso 8 de la pirámide de la montaña.</translation>
        </message>
        <message>
            <source>Advanced Mountain</source>
            <translation>Montaña avanzada</translation>
        </message>
        <message>
            <source>Complete an Advanced Mountain Pyramid.</source>
            <translation>Completa la pirámide de la montaña avanzada.</translation>
        </message>
        <message>
            <source>Ultra Mountain</source>
            <translation>Montaña ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Mountain Pyramid.</source>
            <translation>Completa la pirámide de la montaña ultra.</translation>
        </message>
        <message>
            <source>Hyper Mountain</source>
            <translation>Montaña hiper</translation>
        </message>
        <message>
            <source>Complete a Hyper Mountain Pyramid.</source>
            <translation>Completa la pirámide de la montaña hiper.</translation>
        </message>
        <message>
            <source>Extreme Mountain</source>
            <translation>Montaña extrema</translation>
        </message>
        <message>
            <source>Complete an Extreme Mountain Pyramid.</source>
            <translation>Completa la pirámide de la montaña extrema.</translation>
        </message>
        <message>
            <source>Desert Gecko</source>
            <translation>Geco del desierto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 1 puzzle.</source>
            <translation>Resuelve un sudoku del piso 1 de la pirámide del desierto.</translation>
        </message>
        <message>
            <source>Desert Hawk</source>
            <translation>Halcón del desierto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 2 puzzle.</source>
            <translation>Resuelve un sudoku del piso 2 de la pirámide del desierto.</translation>
        </message>
        <message>
            <source>Desert Armadillo</source>
            <translation>Armadillo del desierto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 3 puzzle.</source>
            <translation>Resuelve un sudoku del piso 3 de la pirámide del desierto.</translation>
        </message>
        <message>
            <source>Desert Ostrich</source>
            <translation>Avestruz del desierto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 4 puzzle.</source>
            <translation>Resuelve un sudoku del piso 4 de la pirámide del desierto.</translation>
        </message>
        <message>
            <source>Desert Kangaroo</source>
            <translation>Canguro del desierto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 5 puzzle.</source>
            <translation>Resuelve un sudoku del piso 5 de la pirámide del desierto.</translation>
        </message>
        <message>
            <source>Desert Camel</source>
            <translation>Camello del desierto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 6 puzzle.</source>
            <translation>Resuelve un sudoku del piso 6 de la pirámide del desierto.</translation>
        </message>
        <message>
            <source>Desert Elephant</source>
            <translation>Elefante del desierto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 7 puzzle.</source>
            <translation>Resuelve un sudoku del piso 7 de la pirámide del desierto.</translation>
        </message>
        <message>
            <source>Desert Lion</source>
            <translation>León del desierto</translation>
        </message>
        <message>
            <source>Complete a Desert Pyramid floor 8 puzzle.</source>
            <translation>Resuelve un sudoku del piso 8 de la pirámide del desierto.</translation>
        </message>
        <message>
            <source>Advanced Desert</source>
            <translation>Desierto avanzada</translation>
        </message>
        <message>
            <source>Complete an Advanced Desert Pyramid.</source>
            <translation>Completa la pirámide del desierto avanzada.</translation>
        </message>
        <message>
            <source>Ultra Desert</source>
            <translation>Desierto ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Desert Pyramid.</source>
            <translation>Completa la pirámide del desierto ultra.</translation>
        </message>
        <message>
            <source>Hyper Desert</source>
            <translation>Desierto hiper</translation>
        </message>
        <message>
            <source>Complete a Hyper Desert Pyramid.</source>
            <translation>Completa la pirámide del desierto hiper.</translation>
        </message>
        <message>
            <source>Extreme Desert</source>
            <translation>Desierto extrema</translation>
        </message>
        <message>
            <source>Complete an Extreme Desert Pyramid.</source>
            <translation>Completa la pirámide del desierto extrema.</translation>
        </message>
        <message>
            <source>Arctic Rabbit</source>
            <translation>Liebre del Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 1 puzzle.</source>
            <translation>Resuelve un sudoku del piso 1 de la pirámide del Ártico.</translation>
        </message>
        <message>
            <source>Arctic Otter</source>
            <translation>Nutria del Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 2 puzzle.</source>
            <translation>Resuelve un sudoku del piso 2 de la pirámide del Ártico.</translation>
        </message>
        <message>
            <source>Arctic Fox</source>
            <translation>Zorro del Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 3 puzzle.</source>
            <translation>Resuelve un sudoku del piso 3 de la pirámide del Ártico.</translation>
        </message>
        <message>
            <source>Arctic Wolverine</source>
            <translation>Glotón del Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 4 puzzle.</source>
            <translation>Resuelve un sudoku del piso 4 de la pirámide del Ártico.</translation>
        </message>
        <message>
            <source>Arctic Reindeer</source>
            <translation>Reno del Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 5 puzzle.</source>
            <translation>Resuelve un sudoku del piso 5 de la pirámide del Ártico.</translation>
        </message>
        <message>
            <source>Arctic Moose</source>
            <translation>Alce del Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 6 puzzle.</source>
            <translation>Resuelve un sudoku del piso 6 de la pirámide del Ártico.</translation>
        </message>
        <message>
            <source>Arctic Shark</source>
            <translation>Tiburón del Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 7 puzzle.</source>
            <translation>Resuelve un sudoku del piso 7 de la pirámide del Ártico.</translation>
        </message>
        <message>
            <source>Arctic Walrus</source>
            <translation>Morsa del Ártico</translation>
        </message>
        <message>
            <source>Complete an Arctic Pyramid floor 8 puzzle.</source>
            <translation>Resuelve un sudoku del piso 8 de la pirámide del Ártico.</translation>
        </message>
        <message>
            <source>Advanced Arctic</source>
            <translation>Ártico avanzada</translation>
        </message>
        <message>
            <source>Complete an Advanced Arctic Pyramid.</source>
            <translation>Completa la pirámide del Ártico avanzada.</translation>
        </message>
        <message>
            <source>Ultra Arctic</source>
            <translation>Ártico ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Arctic Pyramid.</source>
            <translation>Completa la pirámide del Ártico ultra.</translation>
        </message>
        <message>
            <source>Hyper Arctic</source>
            <translation>Ártico hiper</translation>
        </message>
        <message>
            <source>Complete a Hyper Arctic Pyramid.</source>
            <translation>Completa la pirámide del Ártico hiper.</translation>
        </message>
        <message>
            <source>Extreme Arctic</source>
            <translation>Ártico extrema</translation>
        </message>
        <message>
            <source>Complete an Extreme Arctic Pyramid.</source>
            <translation>Completa la pirámide del Ártico extrema.</translation>
        </message>
        <message>
            <source>Volcano Firefly</source>
            <translation>Luciérnaga del volcán</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 1 puzzle.</source>
            <translation>Resuelve un sudoku del piso 1 de la pirámide del volcán.</translation>
        </message>
        <message>
            <source>Volcano Lizard</source>
            <translation>Lagarto del volcán</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 2 puzzle.</source>
            <translation>Resuelve un sudoku del piso 2 de la pirámide del volcán.</translation>
        </message>
        <message>
            <source>Volcano Dwarf</source>
            <translation>Enano del volcán</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 3 puzzle.</source>
            <translation>Resuelve un sudoku del piso 3 de la pirámide del volcán.</translation>
        </message>
        <message>
            <source>Volcano Golem</source>
            <translation>Gólem del volcán</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 4 puzzle.</source>
            <translation>Resuelve un sudoku del piso 4 de la pirámide del volcán.</translation>
        </message>
        <message>
            <source>Volcano Salamander</source>
            <translation>Salamandra del volcán</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 5 puzzle.</source>
            <translation>Resuelve un sudoku del piso 5 de la pirámide del volcán.</translation>
        </message>
        <message>
            <source>Volcano Phoenix</source>
            <translation>Fénix del volcán</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 6 puzzle.</source>
            <translation>Resuelve un sudoku del piso 6 de la pirámide del volcán.</translation>
        </message>
        <message>
            <source>Volcano Giant</source>
            <translation>Gigante del volcán</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 7 puzzle.</source>
            <translation>Resuelve un sudoku del piso 7 de la pirámide del volcán.</translation>
        </message>
        <message>
            <source>Volcano Dragon</source>
            <translation>Dragón del volcán</translation>
        </message>
        <message>
            <source>Complete a Volcano Pyramid floor 8 puzzle.</source>
            <translation>Resuelve un sudoku del piso 8 de la pirámide del volcán.</translation>
        </message>
        <message>
            <source>Advanced Volcano</source>
            <translation>Volcán avanzada</translation>
        </message>
        <message>
            <source>Complete an Advanced Volcano Pyramid.</source>
            <translation>Completa la pirámide del volcán avanzada.</translation>
        </message>
        <message>
            <source>Ultra Volcano</source>
            <translation>Volcán ultra</translation>
        </message>
        <message>
            <source>Complete an Ultra Volcano Pyramid.</source>
            <translation>Completa la pirámide del volcán ultra.</translation>
        </message>
        <message>
            <source>Hyper Volcano</source>
            <translation>Volcán hiper</translation>
        </message>
        <message>
            <source>Complete a Hyper Volcano Pyramid.</source>
            <translation>Completa la pirámide del volcán hiper.</translation>
        </message>
        <message>
            <source>Extreme Volcano</source>
            <translation>Volcán extrema</translation>
        </message>
        <message>
            <source>Complete an Extreme Volcano Pyramid.</source>
            <translation>Completa la pirámide del volcán extrema.</translation>
        </message>
        <message>
            <source>Apprentice Solver</source>
            <translation>Aprendiz</translation>
        </message>
        <message>
            <source>Complete a gentle Sudoku puzzle.</source>
            <translation>Resuelve un sudoku suave.</translation>
        </message>
        <message>
            <source>Capable Solver</source>
            <translation>Hábil</translation>
        </message>
        <message>
            <source>Complete an easy Sudoku puzzle.</source>
            <translation>Resuelve un sudoku fácil.</translation>
        </message>
        <message>
            <source>Talented Solver</source>
            <translation>Talentoso</translation>
        </message>
        <message>
            <source>Complete a medium Sudoku puzzle.</source>
            <translation>Resuelve un sudoku medio.</translation>
        </message>
        <message>
            <source>Adept Solver</source>
            <translation>Experto</translation>
        </message>
        <message>
            <source>Complete a hard Sudoku puzzle.</source>
            <translation>Resuelve un sudoku difícil.</translation>
        </message>
        <message>
            <source>Expert Solver</source>
            <translation>Maestro</translation>
        </message>
        <message>
            <source>Complete a master Sudoku puzzle.</source>
            <translation>Resuelve un sudoku maestro.</translation>
        </message>
        <message>
            <source>Few Complete</source>
            <translation>Unos pocos</translation>
        </message>
        <message>
            <source>Complete 5 Sudoku puzzles.</source>
            <translation>Resuelve 5 sudokus.</translation>
        </message>
        <message>
            <source>Several Complete</source>
            <translation>Varios</translation>
        </message>
        <message>
            <source>Complete 10 Sudoku puzzles.</source>
            <translation>Resuelve 10 sudokus.</translation>
        </message>
        <message>
            <source>Loads Complete</source>
            <translation>Montones</translation>
        </message>
        <message>
            <source>Complete 20 Sudoku puzzles.</source>
            <translation>Resuelve 20 sudokus.</translation>
        </message>
        <message>
            <source>Many Complete</source>
            <translation>Muchos</translation>
        </message>
        <message>
            <source>Complete 50 Sudoku puzzles.</source>
            <translation>Resuelve 50 sudokus.</translation>
        </message>
        <message>
            <source>Numerous Complete</source>
            <translation>Numerosos</translation>
        </message>
        <message>
            <source>Complete 100 Sudoku puzzles.</source>
            <translation>Resuelve 100 sudokus.</translation>
        </message>
        <message>
            <source>Multitude Complete</source>
            <translation>Multitud</translation>
        </message>
        <message>
            <source>Complete 200 Sudoku puzzles.</source>
            <translation>Resuelve 200 sudokus.</translation>
        </message>
        <message>
            <source>Mass Complete</source>
            <translation>En masa</translation>
        </message>
        <message>
            <source>Complete 500 Sudoku puzzles.</source>
            <translation>Resuelve 500 sudokus.</translation>
        </message>
        <message>
            <source>Grand Complete</source>
            <translation>Gran total</translation>
        </message>
        <message>
            <source>Complete 1000 Sudoku puzzles.</source>
            <translation>Resuelve 1000 sudokus.</translation>
        </message>
        <message>
            <source>Speedy Hare</source>
            <translation>Liebre veloz</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 20 minutes.</source>
            <translation>Resuelve un sudoku en 20 minutos.</translation>
        </message>
        <message>
            <source>Speedy Falcon</source>
            <translation>Halcón veloz</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 10 minutes.</source>
            <translation>Resuelve un sudoku en 10 minutos.</translation>
        </message>
        <message>
            <source>Speedy Antelope</source>
            <translation>Antílope veloz</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 5 minutes.</source>
            <translation>Resuelve un sudoku en 5 minutos.</translation>
        </message>
        <message>
            <source>Speedy Gazelle</source>
            <translation>Gacela veloz</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 3 minutes.</source>
            <translation>Resuelve un sudoku en 3 minutos.</translation>
        </message>
        <message>
            <source>Speedy Jaguar</source>
            <translation>Jaguar veloz</translation>
        </message>
        <message>
            <source>Complete a Sudoku puzzle in 2 minutes.</source>
            <translation>Resuelve un sudoku en 2 minutos.</translation>
        </message>
        <message>
            <source>Star Light</source>
            <translation>Luz estelar</translation>
        </message>
        <message>
            <source>Get a star by completing a daily Sudoku.</source>
            <translation>Gana una estrella con un sudoku diario.</translation>
        </message>
        <message>
            <source>Star System</source>
            <translation>Sistema estelar</translation>
        </message>
        <message>
            <source>Get 5 stars by completing daily Sudokus.</source>
            <translation>Gana 5 estrellas con sudokus diarios.</translation>
        </message>
        <message>
            <source>Star Cluster</source>
            <translation>Cúmulo estelar</translation>
        </message>
        <message>
            <source>Get 10 stars by completing daily Sudokus.</source>
            <translation>Gana 10 estrellas con sudokus diarios.</translation>
        </message>
        <message>
            <source>Star Nova</source>
            <translation>Nova</translation>
        </message>
        <message>
            <source>Get 20 stars by completing daily Sudokus.</source>
            <translation>Gana 20 estrellas con sudokus diarios.</translation>
        </message>
        <message>
            <source>Star Quasar</source>
            <translation>Cuásar</translation>
        </message>
        <message>
            <source>Get 50 stars by completing daily Sudokus.</source>
            <translation>Gana 50 estrellas con sudokus diarios.</translation>
        </message>
        <message>
            <source>Star Cosmos</source>
            <translation>Cosmos</translation>
        </message>
        <message>
            <source>Get 100 stars by completing daily Sudokus.</source>
            <translation>Gana 100 estrellas con sudokus diarios.</translation>
        </message>
        <message>
            <source>Star Universe</source>
            <translation>Universo</translation>
        </message>
        <message>
            <source>Get 150 stars by completing daily Sudokus.</source>
            <translation>Gana 150 estrellas con sudokus diarios.</translation>
        </message>
        <message>
            <source>Star Multiverse</source>
            <translation>Multiverso</translation>
        </message>
        <message>
            <source>Get 250 stars by completing daily Sudokus.</source>
            <translation>Gana 250 estrellas con sudokus diarios.</translation>
        </message>
        <message>
            <source>Custom Maker</source>
            <translation>Creador</translation>
        </message>
        <message>
            <source>Enter and save a valid custom Sudoku</source>
            <translation>Escribe y guarda un sudoku propio válido</translation>
        </message>
        <message>
            <source>Custom Player</source>
            <translation>Jugador propio</translation>
        </message>
        <message>
            <source>Play a saved custom Sudoku.</source>
            <translation>Juega un sudoku propio guardado.</translation>
        </message>
        <message>
            <source>Custom Solver</source>
            <translation>Resolutor propio</translation>
        </message>
        <message>
            <source>Complete a saved custom Sudoku.</source>
            <translation>Resuelve un sudoku propio guardado.</translation>
        </message>
        <message>
            <source>Guide Seeker</source>
            <translation>Buscador de guía</translation>
        </message>
        <message>
            <source>Use a hint point to get a hint.</source>
            <translation>Usa un punto de pista para obtener una pista.</translation>
        </message>
        <message>
            <source>History Seeker</source>
            <translation>Buscador de historia</translation>
        </message>
        <message>
            <source>Use the Sudoku solver to solve a puzzle #.</source>
            <translation>Usa el resolvedor para resolver un sudoku por número.</translation>
        </message>
        <message>
            <source>Mystery Seeker</source>
            <translation>Buscador de misterio</translation>
        </message>
        <message>
            <source>Use the Sudoku solver to solve entered puzzle.</source>
            <translation>Usa el resolvedor para resolver un sudoku escrito.</translation>
        </message>
    </context>
    <context>
        <name>AdBadge</name>
        <message>
            <source>Ad</source>
            <translation>Anuncio</translation>
        </message>
    </context>
    <context>
        <name>AdBanner</name>
        <message>
            <source>Advert: %1</source>
            <translation>Anuncio: %1</translation>
        </message>
    </context>
    <context>
        <name>AdFullScreenFrame</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>AdManager</name>
        <message>
            <source>No advert is currently available</source>
            <translation>No hay ningún anuncio disponible ahora</translation>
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
            <translation>De los creadores de Numerella</translation>
        </message>
        <message>
            <source>A tip from Numerella</source>
            <translation>Un consejo de Numerella</translation>
        </message>
    </context>
    <context>
        <name>Cell</name>
        <message>
            <source>Row %1, column %2</source>
            <translation>Fila %1, columna %2</translation>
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
            <translation>vacía, notas %1</translation>
        </message>
        <message>
            <source>empty</source>
            <translation>vacía</translation>
        </message>
        <message>
            <source>clashes</source>
            <translation>en conflicto</translation>
        </message>
        <message>
            <source>marked by the hint</source>
            <translation>marcada por la pista</translation>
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
            <translation>PROPIO</translation>
        </message>
        <message>
            <source>Play by Number</source>
            <translation>Jugar por número</translation>
        </message>
    </context>
    <context>
        <name>CustomMenuController</name>
        <message>
            <source>Continue with current
puzzle #%1 ?</source>
            <translation>¿Seguir con el sudoku
actual n.º %1?</translation>
        </message>
        <message>
            <source>Enter the unique reference of
the puzzle you wish to play.</source>
            <translation>Escribe el número del sudoku
que quieres jugar.</translation>
        </message>
    </context>
    <context>
        <name>DailyLevelCard</name>
        <message>
            <source>Daily puzzle, %1</source>
            <translation>Sudoku del día, %1</translation>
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
            <translation>DIARIO</translation>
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
            <translation>Medio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maestro</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Ayer</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estadísticas</translation>
        </message>
    </context>
    <context>
        <name>DailyReward</name>
        <message>
            <source>Daily
Reward</source>
            <translation>Premio
diario</translation>
        </message>
        <message>
            <source>Daily Reward</source>
            <translation>Premio diario</translation>
        </message>
        <message>
            <source>SPIN</source>
            <translation>GIRAR</translation>
        </message>
        <message>
            <source>Spin the wheel</source>
            <translation>Girar la rueda</translation>
        </message>
    </context>
    <context>
        <name>DailyRewardController</name>
        <message>
            <source>Won a solve ticket!</source>
            <translation>¡Has ganado un ticket de solución!</translation>
        </message>
        <message>
            <source>Won a hint point!</source>
            <translation>¡Has ganado un punto de pista!</translation>
        </message>
        <message>
            <source>Won %1 hint points!</source>
            <translation>¡Has ganado %1 puntos de pista!</translation>
        </message>
        <message>
            <source>

Watch a complete advert
to get second spin?</source>
            <translation>

¿Ver un anuncio completo
para un segundo giro?</translation>
        </message>
        <message>
            <source>Advert skipped and not watched</source>
            <translation>Anuncio saltado y no visto</translation>
        </message>
    </context>
    <context>
        <name>DailyStats</name>
        <message>
            <source>No stars yet</source>
            <translation>Aún sin estrellas</translation>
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
            <translation>Medio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maestro</translation>
        </message>
        <message>
            <source>All Levels</source>
            <translation>Todos los niveles</translation>
        </message>
        <message>
            <source>Daily Stars</source>
            <translation>Estrellas diarias</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Repaso</translation>
        </message>
    </context>
    <context>
        <name>DailyStatsController</name>
        <message>
            <source>Today</source>
            <translation>Hoy</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Ayer</translation>
        </message>
        <message>
            <source>%1 days ago</source>
            <translation>hace %1 días</translation>
        </message>
        <message>
            <source>Last solved
%1</source>
            <translation>Último resuelto
%1</translation>
        </message>
    </context>
    <context>
        <name>DialogKey</name>
        <message>
            <source>Delete</source>
            <translation>Borrar</translation>
        </message>
    </context>
    <context>
        <name>DisplayNames</name>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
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
            <translation>Medio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maestro</translation>
        </message>
        <message>
            <source>Jungle</source>
            <translation>Selva</translation>
        </message>
        <message>
            <source>Ocean</source>
            <translation>Océano</translation>
        </message>
        <message>
            <source>Mountain</source>
            <translation>Montaña</translation>
        </message>
        <message>
            <source>Desert</source>
            <translation>Desierto</translation>
        </message>
        <message>
            <source>Arctic</source>
            <translation>Ártico</translation>
        </message>
        <message>
            <source>Volcano</source>
            <translation>Volcán</translation>
        </message>
        <message>
            <source>Pyramid</source>
            <translation>Pirámide</translation>
        </message>
        <message>
            <source>Puzzle</source>
            <translation>Sudoku</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avanzado</translation>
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
            <translation>Premio ganado</translation>
        </message>
        <message>
            <source>Reward in %1 s</source>
            <translation>Premio en %1 s</translation>
        </message>
    </context>
    <context>
        <name>GameManagerController</name>
        <message>
            <source>&lt;b&gt;Enjoying Numerella?&lt;/b&gt;
A rating on Google Play helps other players find it.</source>
            <translation>&lt;b&gt;¿Te gusta Numerella?&lt;/b&gt;
Una valoración en Google Play ayuda a otros a encontrarlo.</translation>
        </message>
        <message>
            <source>Paste or type a puzzle: its code, its reference number, or its 81 cells with . or 0 for a blank.</source>
            <translation>Pega o escribe un sudoku: su código, su número o sus 81 casillas con . o 0 para una vacía.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Can't save right now&lt;/b&gt;
The device may be out of space. Keep playing: your progress will be saved as soon as there is room.</source>
            <translation>&lt;b&gt;No se puede guardar ahora&lt;/b&gt;
Puede que el dispositivo no tenga espacio. Sigue jugando: tu progreso se guardará en cuanto haya sitio.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Some progress could not be read&lt;/b&gt;
A copy of it was kept in the game's data folder, so nothing was thrown away.</source>
            <translation>&lt;b&gt;No se pudo leer parte del progreso&lt;/b&gt;
Se guardó una copia en la carpeta de datos del juego, así que no se perdió nada.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Saved progress was damaged&lt;/b&gt;
Everything that could still be read was kept. The damaged file is kept as %1 in the game's data folder.</source>
            <translation>&lt;b&gt;El progreso guardado estaba dañado&lt;/b&gt;
Se conservó todo lo que aún se podía leer. El archivo dañado se guarda como %1 en la carpeta de datos del juego.</translation>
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
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Privacidad</translation>
        </message>
    </context>
    <context>
        <name>HouseAds</name>
        <message>
            <source>Try the daily puzzles</source>
            <translation>Prueba los sudokus diarios</translation>
        </message>
        <message>
            <source>Five new puzzles every day</source>
            <translation>Cinco sudokus nuevos al día</translation>
        </message>
        <message>
            <source>Five fresh puzzles every day, one for each level and the same for every player. Solve one for a star and a spin of the reward wheel.</source>
            <translation>Cinco sudokus nuevos cada día, uno por nivel e iguales para todos. Resuelve uno y gana una estrella y un giro de la ruleta.</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>Entendido</translation>
        </message>
        <message>
            <source>Kakuro Kingdom</source>
            <translation>Kakuro Kingdom</translation>
        </message>
        <message>
            <source>Crossword sums for number lovers</source>
            <translation>Sumas cruzadas para amantes de los números</translation>
        </message>
        <message>
            <source>Fill every run of cells to its total. Hundreds of hand-graded kakuro puzzles from the makers of Numerella.</source>
            <translation>Llena cada fila de casillas hasta su total. Cientos de kakuros graduados a mano, de los creadores de Numerella.</translation>
        </message>
        <message>
            <source>Get it</source>
            <translation>Obtener</translation>
        </message>
        <message>
            <source>Play the Sudoku Pyramids</source>
            <translation>Juega a las pirámides</translation>
        </message>
        <message>
            <source>Six towers, one brick at a time</source>
            <translation>Seis torres, ladrillo a ladrillo</translation>
        </message>
        <message>
            <source>Build six towers brick by brick. Every brick is a puzzle, and every level of a tower is a little harder than the last.</source>
            <translation>Construye seis torres ladrillo a ladrillo. Cada ladrillo es un sudoku y cada nivel de una torre es algo más difícil que el anterior.</translation>
        </message>
        <message>
            <source>Nonogram Nights</source>
            <translation>Nonogram Nights</translation>
        </message>
        <message>
            <source>Paint hidden pictures with logic</source>
            <translation>Pinta imágenes ocultas con lógica</translation>
        </message>
        <message>
            <source>Shade the cells the number clues ask for and watch a picture appear. Calm, clever puzzles that never need a guess.</source>
            <translation>Sombrea las casillas que piden las pistas y mira cómo aparece una imagen. Puzles tranquilos e ingeniosos que nunca piden adivinar.</translation>
        </message>
        <message>
            <source>Stuck? Ask for a hint</source>
            <translation>¿Atascado? Pide una pista</translation>
        </message>
        <message>
            <source>Assist shows where to look next</source>
            <translation>La ayuda muestra dónde mirar</translation>
        </message>
        <message>
            <source>Assist first marks the cell to look at, then explains why, and only then reveals the digit.</source>
            <translation>La ayuda marca primero la casilla, luego explica por qué y solo al final revela la cifra.</translation>
        </message>
        <message>
            <source>Killer Cages</source>
            <translation>Killer Cages</translation>
        </message>
        <message>
            <source>Sudoku with sums</source>
            <translation>Sudoku con sumas</translation>
        </message>
        <message>
            <source>Classic sudoku rules, and every dashed cage adds up to its number. From gentle to fiendish, from the makers of Numerella.</source>
            <translation>Reglas clásicas del sudoku, y cada jaula punteada suma su número. De suave a diabólico, de los creadores de Numerella.</translation>
        </message>
        <message>
            <source>Make your own puzzles</source>
            <translation>Crea tus propios sudokus</translation>
        </message>
        <message>
            <source>Type in any puzzle and play it</source>
            <translation>Escribe un sudoku y juégalo</translation>
        </message>
        <message>
            <source>Type in a puzzle from a newspaper or a friend: the game checks as you type that it has exactly one solution.</source>
            <translation>Escribe un sudoku de un periódico o de un amigo: el juego comprueba mientras escribes que tenga una sola solución.</translation>
        </message>
    </context>
    <context>
        <name>KeyGrid</name>
        <message>
            <source>Erase</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>%1, %2 left</source>
            <translation>%1, quedan %2</translation>
        </message>
    </context>
    <context>
        <name>KeypadController</name>
        <message>
            <source>%1 Puzzle</source>
            <translation>Nivel %1</translation>
        </message>
        <message>
            <source>Add More Clues</source>
            <translation>Faltan pistas</translation>
        </message>
        <message>
            <source>No Valid Solution!</source>
            <translation>¡Sin solución válida!</translation>
        </message>
        <message>
            <source>Already Completed!</source>
            <translation>¡Ya completo!</translation>
        </message>
        <message>
            <source>Solved Puzzle</source>
            <translation>Resuelto</translation>
        </message>
        <message>
            <source>Solved  %1</source>
            <translation>Resuelto  %1</translation>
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
            <translation>Diario
Sudoku %1</translation>
        </message>
        <message>
            <source>Custom
Puzzle</source>
            <translation>Sudoku
propio</translation>
        </message>
        <message>
            <source>Puzzle
#%1</source>
            <translation>Sudoku
n.º %1</translation>
        </message>
        <message>
            <source>Custom
Puzzle %1</source>
            <translation>Sudoku
propio %1</translation>
        </message>
    </context>
    <context>
        <name>LeaderPanel</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Leaderboards</source>
            <translation>Clasificaciones</translation>
        </message>
        <message>
            <source>PUZZLES SOLVED</source>
            <translation>SUDOKUS RESUELTOS</translation>
        </message>
        <message>
            <source>DAILY AND PYRAMIDS</source>
            <translation>DIARIOS Y PIRÁMIDES</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Cerrar sesión</translation>
        </message>
        <message>
            <source>Climb the leaderboards</source>
            <translation>Sube en las clasificaciones</translation>
        </message>
        <message>
            <source>Sign in with Google Play Games to post your solved puzzles, daily stars and pyramids, and see how you rank.</source>
            <translation>Inicia sesión en Google Play Juegos para publicar tus sudokus, estrellas y pirámides, y ver tu puesto.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Iniciar sesión</translation>
        </message>
    </context>
    <context>
        <name>LeaderPanelController</name>
        <message>
            <source>Failed to sign in to
Google Play Game Services</source>
            <translation>No se pudo iniciar sesión
en Google Play Juegos</translation>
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
            <translation>Medio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maestro</translation>
        </message>
        <message>
            <source>Daily puzzles</source>
            <translation>Sudokus diarios</translation>
        </message>
        <message>
            <source>Pyramids built</source>
            <translation>Pirámides</translation>
        </message>
        <message>
            <source>Pyramid blocks</source>
            <translation>Ladrillos</translation>
        </message>
    </context>
    <context>
        <name>LocalLeaderboard</name>
        <message>
            <source>GAME SERVICES · THIS DEVICE</source>
            <translation>SERVICIOS DE JUEGO · ESTE EQUIPO</translation>
        </message>
        <message>
            <source>You</source>
            <translation>Tú</translation>
        </message>
        <message>
            <source>Your best on this device.</source>
            <translation>Tu mejor marca en este equipo.</translation>
        </message>
        <message>
            <source>No score yet: solve a puzzle to get on the board.</source>
            <translation>Aún sin puntuación: resuelve un sudoku para entrar en la tabla.</translation>
        </message>
        <message>
            <source>All boards</source>
            <translation>Todas</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>%1, best %2</source>
            <translation>%1, récord %2</translation>
        </message>
    </context>
    <context>
        <name>LocalLeaderboardController</name>
        <message>
            <source>Leaderboards</source>
            <translation>Clasificaciones</translation>
        </message>
        <message>
            <source>Gentle puzzles solved</source>
            <translation>Sudokus suaves resueltos</translation>
        </message>
        <message>
            <source>Easy puzzles solved</source>
            <translation>Sudokus fáciles resueltos</translation>
        </message>
        <message>
            <source>Medium puzzles solved</source>
            <translation>Sudokus medios resueltos</translation>
        </message>
        <message>
            <source>Hard puzzles solved</source>
            <translation>Sudokus difíciles resueltos</translation>
        </message>
        <message>
            <source>Master puzzles solved</source>
            <translation>Sudokus maestro resueltos</translation>
        </message>
        <message>
            <source>Daily puzzles solved</source>
            <translation>Sudokus diarios resueltos</translation>
        </message>
        <message>
            <source>Pyramids built</source>
            <translation>Pirámides construidas</translation>
        </message>
        <message>
            <source>Pyramid blocks</source>
            <translation>Ladrillos de pirámide</translation>
        </message>
    </context>
    <context>
        <name>MainMenuController</name>
        <message>
            <source>You start with %1 hint points
and %2 solver tickets. Complete
the daily Sudokus for more.</source>
            <translation>Empiezas con %1 puntos de pista
y %2 tickets de solución. Haz los
sudokus diarios para ganar más.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Don't ask again</source>
            <translation>No volver a preguntar</translation>
        </message>
    </context>
    <context>
        <name>MessageBoxController</name>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Rate</source>
            <translation>Valorar</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Ahora no</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Volver</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Repaso</translation>
        </message>
    </context>
    <context>
        <name>ModeMenuBar</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
    </context>
    <context>
        <name>MoreGames</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Más</translation>
        </message>
        <message>
            <source>Games</source>
            <translation>juegos</translation>
        </message>
        <message>
            <source>Kakuro Kingdom</source>
            <translation>Kakuro Kingdom</translation>
        </message>
        <message>
            <source>Crossword sums: fill every run of cells to its total.</source>
            <translation>Sumas cruzadas: llena cada fila de casillas hasta su total.</translation>
        </message>
        <message>
            <source>Nonogram Nights</source>
            <translation>Nonogram Nights</translation>
        </message>
        <message>
            <source>Paint hidden pictures from the number clues, cell by cell.</source>
            <translation>Pinta imágenes ocultas a partir de las pistas, casilla a casilla.</translation>
        </message>
        <message>
            <source>Killer Cages</source>
            <translation>Killer Cages</translation>
        </message>
        <message>
            <source>Sudoku with sums: every dashed cage adds up to its number.</source>
            <translation>Sudoku con sumas: cada jaula punteada suma su número.</translation>
        </message>
        <message>
            <source>More about %1</source>
            <translation>Más sobre %1</translation>
        </message>
    </context>
    <context>
        <name>NumberInput</name>
        <message>
            <source>Cancel</source>
            <translation>Volver</translation>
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
            <translation>Último visto: n.º %1</translation>
        </message>
        <message>
            <source>At most 9 digits</source>
            <translation>9 cifras como máximo</translation>
        </message>
    </context>
    <context>
        <name>PasteInput</name>
        <message>
            <source>e.g. AnLua2Td2T… or 4..512..9…</source>
            <translation>p. ej. AnLua2Td2T… o 4..512..9…</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Pegar</translation>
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
            <translation>El portapapeles no tiene texto.</translation>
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
            <translation>Pausa</translation>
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
            <translation>ALEATORIO</translation>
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
            <translation>Medio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maestro</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Récords</translation>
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
            <translation>¿Dejar el sudoku n.º %1
y empezar uno nuevo?</translation>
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
            <translation>Medio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maestro</translation>
        </message>
        <message>
            <source>All Levels</source>
            <translation>Todos los niveles</translation>
        </message>
        <message>
            <source>Random Sudoku</source>
            <translation>Sudoku aleatorio</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Repaso</translation>
        </message>
    </context>
    <context>
        <name>PrivacyController</name>
        <message>
            <source>Privacy Policy</source>
            <translation>Privacidad</translation>
        </message>
        <message>
            <source>This game uses third-party software that may collect and use the personal data described below.</source>
            <translation>Este juego usa software de terceros que puede recoger y usar los datos personales descritos abajo.</translation>
        </message>
        <message>
            <source>Personalized Adverts</source>
            <translation>Anuncios personalizados</translation>
        </message>
        <message>
            <source>For personalized adverts, mobile identifiers along with previously collected or historical data are used to determine or influence the advert selection.</source>
            <translation>Para los anuncios personalizados, los identificadores móviles junto con datos recogidos antes se usan para elegir o influir en los anuncios.</translation>
        </message>
        <message>
            <source>Game Analytics</source>
            <translation>Analítica del juego</translation>
        </message>
        <message>
            <source>Game Analytics collects gameplay and device data to improve the game by providing analytics, diagnostic, and usage information to developers.</source>
            <translation>Game Analytics recoge datos del juego y del dispositivo para mejorarlo, ofreciendo a los desarrolladores análisis, diagnósticos y datos de uso.</translation>
        </message>
        <message>
            <source>Game Services</source>
            <translation>Servicios de juego</translation>
        </message>
        <message>
            <source>If game services are enabled, then the win information will be recorded against the user to show the win in the leaderboards.</source>
            <translation>Si los servicios de juego están activados, las victorias se guardan para el jugador y se muestran en las clasificaciones.</translation>
        </message>
        <message>
            <source>Third-Party Services Used</source>
            <translation>Servicios de terceros usados</translation>
        </message>
        <message>
            <source>Further Information:</source>
            <translation>Más información:</translation>
        </message>
    </context>
    <context>
        <name>ProgressTransfer</name>
        <message>
            <source>This file is not a Numerella progress backup.</source>
            <translation>Este archivo no es una copia de seguridad del progreso de Numerella.</translation>
        </message>
        <message>
            <source>The backup is incomplete: it was cut short.</source>
            <translation>La copia de seguridad está incompleta: se cortó.</translation>
        </message>
        <message>
            <source>The backup is damaged.</source>
            <translation>La copia de seguridad está dañada.</translation>
        </message>
        <message>
            <source>It was made by a newer version of the game (format %1).
Update the game to restore it.</source>
            <translation>La hizo una versión más reciente del juego (formato %1).
Actualiza el juego para restaurarla.</translation>
        </message>
        <message>
            <source>The backup file is gone.</source>
            <translation>El archivo de la copia de seguridad ya no está.</translation>
        </message>
        <message>
            <source>The backup file cannot be read.</source>
            <translation>El archivo de la copia de seguridad no se puede leer.</translation>
        </message>
        <message>
            <source>This file is far too large to be a Numerella progress backup.</source>
            <translation>Este archivo es demasiado grande para ser una copia de seguridad del progreso de Numerella.</translation>
        </message>
        <message>
            <source>Your current progress could not be saved first:
%1
Nothing was changed.</source>
            <translation>No se pudo guardar antes tu progreso actual:
%1
No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>The backup could not be written to this device&apos;s storage.
Your progress before the restore is kept in
%1</source>
            <translation>La copia de seguridad no se pudo escribir en el almacenamiento de este dispositivo.
Tu progreso de antes de la restauración se guarda en
%1</translation>
        </message>
        <message>
            <source>The backup cannot be restored.
Nothing was changed.</source>
            <translation>La copia de seguridad no se puede restaurar.
No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>%1 saved puzzle</source>
            <translation>%1 sudoku guardado</translation>
        </message>
        <message>
            <source>%1 saved puzzles</source>
            <translation>%1 sudokus guardados</translation>
        </message>
        <message>
            <source>no readable progress, %1</source>
            <translation>ningún progreso legible, %1</translation>
        </message>
        <message>
            <source>%1, %2, %3, %4</source>
            <translation>%1, %2, %3, %4</translation>
        </message>
        <message>
            <source>%1 puzzle solved</source>
            <translation>%1 sudoku resuelto</translation>
        </message>
        <message>
            <source>%1 puzzles solved</source>
            <translation>%1 sudokus resueltos</translation>
        </message>
        <message>
            <source>%1 daily star</source>
            <translation>%1 estrella diaria</translation>
        </message>
        <message>
            <source>%1 daily stars</source>
            <translation>%1 estrellas diarias</translation>
        </message>
        <message>
            <source>%1 pyramid brick</source>
            <translation>%1 ladrillo de pirámide</translation>
        </message>
        <message>
            <source>%1 pyramid bricks</source>
            <translation>%1 ladrillos de pirámide</translation>
        </message>
        <message>
            <source>no readable progress</source>
            <translation>ningún progreso legible</translation>
        </message>
        <message>
            <source>%1 solved, %2, %3</source>
            <translation>%1 resueltos, %2, %3</translation>
        </message>
        <message>
            <source>%1 star</source>
            <translation>%1 estrella</translation>
        </message>
        <message>
            <source>%1 stars</source>
            <translation>%1 estrellas</translation>
        </message>
        <message>
            <source>%1 brick</source>
            <translation>%1 ladrillo</translation>
        </message>
        <message>
            <source>%1 bricks</source>
            <translation>%1 ladrillos</translation>
        </message>
        <message>
            <source>The backup could not be written:
%1</source>
            <translation>No se pudo escribir la copia:
%1</translation>
        </message>
        <message>
            <source>Progress backed up:
%1

Saved to
%2</source>
            <translation>Progreso guardado:
%1

Guardado en
%2</translation>
        </message>
        <message>
            <source>Leave the puzzle first:
progress is restored from the main menu's settings.</source>
            <translation>Sal primero del sudoku:
el progreso se restaura desde los ajustes del menú principal.</translation>
        </message>
        <message>
            <source>No backup found.
Put a backup file in
%1
to restore it.</source>
            <translation>No se encontró ninguna copia.
Pon un archivo de copia en
%1
para restaurarlo.</translation>
        </message>
        <message>
            <source>The backup of %1 cannot be restored.
%2
Nothing was changed.</source>
            <translation>La copia del %1 no se puede restaurar.
%2
No se cambió nada.</translation>
        </message>
        <message>
            <source>Restore the backup of %1?

This device: %2
Backup: %3

It replaces everything here; your current progress is kept in a file first.</source>
            <translation>¿Restaurar la copia del %1?

Este dispositivo: %2
Copia: %3

Sustituye todo lo de aquí; tu progreso actual se guarda antes en un archivo.</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Volver</translation>
        </message>
        <message>
            <source>Progress restored:
%1

Your earlier progress is kept in
%2</source>
            <translation>Progreso restaurado:
%1

Tu progreso anterior se guarda en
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
            <translation>En pausa</translation>
        </message>
        <message>
            <source>The clock stands still.
Tap the play button to go on.</source>
            <translation>El reloj está parado.
Toca el botón de reproducir para seguir.</translation>
        </message>
    </context>
    <context>
        <name>PuzzleController</name>
        <message>
            <source>The puzzle currently has no valid solutions. There must be an mistake somewhere.</source>
            <translation>El sudoku no tiene ahora ninguna solución válida. Hay un error en algún sitio.</translation>
        </message>
        <message>
            <source>The puzzle has been solved.
Do you want to start a new puzzle?</source>
            <translation>El sudoku está resuelto.
¿Quieres empezar uno nuevo?</translation>
        </message>
        <message>
            <source>Do you really want to clear the whole puzzle?</source>
            <translation>¿Seguro que quieres borrar todo el sudoku?</translation>
        </message>
        <message>
            <source>Congratulations.

Puzzle successfully solved.</source>
            <translation>¡Enhorabuena!

Sudoku resuelto.</translation>
        </message>
        <message>
            <source>Do you wish to do
another custom puzzle?</source>
            <translation>¿Hacer otro
sudoku propio?</translation>
        </message>
        <message>
            <source>Do you wish to do
another daily puzzle?</source>
            <translation>¿Hacer otro
sudoku diario?</translation>
        </message>
        <message>
            <source>Do you wish to do
another pyramid puzzle?</source>
            <translation>¿Hacer otro sudoku
de pirámide?</translation>
        </message>
        <message>
            <source>Do you wish to do
another gentle puzzle?</source>
            <translation>¿Hacer otro
sudoku suave?</translation>
        </message>
        <message>
            <source>Do you wish to do
another easy puzzle?</source>
            <translation>¿Hacer otro
sudoku fácil?</translation>
        </message>
        <message>
            <source>Do you wish to do
another medium puzzle?</source>
            <translation>¿Hacer otro
sudoku medio?</translation>
        </message>
        <message>
            <source>Do you wish to do
another hard puzzle?</source>
            <translation>¿Hacer otro
sudoku difícil?</translation>
        </message>
        <message>
            <source>Do you wish to do
another master puzzle?</source>
            <translation>¿Hacer otro
sudoku maestro?</translation>
        </message>
        <message>
            <source>Do you wish to do
another puzzle?</source>
            <translation>¿Hacer otro
sudoku?</translation>
        </message>
        <message>
            <source>The puzzle has been solved,
so no hints are necessary.</source>
            <translation>El sudoku está resuelto,
no hacen falta pistas.</translation>
        </message>
        <message>
            <source>The puzzle has conflicting numbers which need removing before you can get hints.</source>
            <translation>El sudoku tiene números en conflicto que hay que quitar antes de pedir pistas.</translation>
        </message>
        <message>
            <source>Do you want to spend
another Hint Point to
know what to look for?</source>
            <translation>¿Quieres gastar
otro punto de pista para
saber qué buscar?</translation>
        </message>
        <message>
            <source>Do you want to spend
one more Hint Point to
reveal the number?</source>
            <translation>¿Quieres gastar
un punto de pista más para
revelar el número?</translation>
        </message>
        <message>
            <source>Do you want to spend
a Hint Point for a hint
of where to look?</source>
            <translation>¿Quieres gastar
un punto de pista para saber
dónde mirar?</translation>
        </message>
        <message>
            <source>You have no hint points left.

Watch a complete advert
to earn %1 hint points?</source>
            <translation>No te quedan puntos de pista.

¿Ver un anuncio completo
para ganar %1 puntos?</translation>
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
            <translation>No te quedan puntos de pista.

En unos %1 podrás ver un anuncio para ganar puntos.</translation>
        </message>
        <message>
            <source>Advert skipped and not watched</source>
            <translation>Anuncio saltado y no visto</translation>
        </message>
        <message>
            <source>Added %1 more Hint Points</source>
            <translation>%1 puntos de pista más</translation>
        </message>
        <message>
            <source>You have no solve tickets.
Daily Sudokus can give
solve tickets as rewards.</source>
            <translation>No tienes tickets de solución.
Los sudokus diarios pueden
darlos como premio.</translation>
        </message>
        <message>
            <source>Do you want to
spend a solve ticket?</source>
            <translation>¿Quieres usar
un ticket de solución?</translation>
        </message>
        <message>
            <source>You can only do that for a puzzle with a single solution.</source>
            <translation>Solo se puede con un sudoku de solución única.</translation>
        </message>
        <message>
            <source>Enter the number of the custom puzzle you wish to overwrite.</source>
            <translation>Escribe el número del sudoku propio que quieres sobrescribir.</translation>
        </message>
        <message>
            <source>Overwrite exist custom puzzle %1 ?</source>
            <translation>¿Sobrescribir el sudoku propio %1?</translation>
        </message>
        <message>
            <source>The notes in this cell leave out
the digit that belongs here.</source>
            <translation>Las notas de esta casilla no incluyen
el número que va aquí.</translation>
        </message>
        <message>
            <source>This %1 does not fit the solution.</source>
            <translation>Este %1 no encaja con la solución.</translation>
        </message>
        <message>
            <source>Undo to before it</source>
            <translation>Deshacer hasta antes</translation>
        </message>
        <message>
            <source>Remove it</source>
            <translation>Quitarlo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>Review</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>Jump to the hardest step</source>
            <translation>Ir al paso más difícil</translation>
        </message>
        <message>
            <source>Row %1, column %2</source>
            <translation>Fila %1, columna %2</translation>
        </message>
        <message>
            <source>candidate %1, locked</source>
            <translation>candidato %1, bloqueado</translation>
        </message>
        <message>
            <source>candidate %1, removed</source>
            <translation>candidato %1, eliminado</translation>
        </message>
        <message>
            <source>empty</source>
            <translation>vacía</translation>
        </message>
        <message>
            <source>%1, given</source>
            <translation>%1, dado</translation>
        </message>
        <message>
            <source>%1, placed in this step</source>
            <translation>%1, colocado en este paso</translation>
        </message>
        <message>
            <source>%1, a guess</source>
            <translation>%1, una suposición</translation>
        </message>
    </context>
    <context>
        <name>SagaMenu</name>
        <message>
            <source>SUDOKU</source>
            <translation>PIRÁMIDES</translation>
        </message>
        <message>
            <source>PYRAMIDS</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estadísticas</translation>
        </message>
    </context>
    <context>
        <name>SagaStats</name>
        <message>
            <source>Sudoku Pyramids</source>
            <translation>Pirámides sudoku</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Repaso</translation>
        </message>
    </context>
    <context>
        <name>SagaTower</name>
        <message>
            <source>Previous level</source>
            <translation>Nivel anterior</translation>
        </message>
        <message>
            <source>Next level</source>
            <translation>Nivel siguiente</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
    </context>
    <context>
        <name>SagaTowerController</name>
        <message>
            <source>%1
Pyramid</source>
            <translation>Pirámide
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
            <translation>Enhorabuena, has completado: %1.

Ganas %2 puntos de pista.</translation>
        </message>
        <message>
            <source>Do you want to start
the %1 %2?</source>
            <translation>¿Quieres empezar
%1 %2?</translation>
        </message>
    </context>
    <context>
        <name>Settings</name>
        <message>
            <source>Options</source>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>Right-handed</source>
            <translation>Diestro</translation>
        </message>
        <message>
            <source>Highlight clashes</source>
            <translation>Marcar conflictos</translation>
        </message>
        <message>
            <source>Highlight row, column, box</source>
            <translation>Marcar fila, columna, caja</translation>
        </message>
        <message>
            <source>Highlight same digits</source>
            <translation>Marcar cifras iguales</translation>
        </message>
        <message>
            <source>Hide finished digits</source>
            <translation>Ocultar cifras completas</translation>
        </message>
        <message>
            <source>Fill in notes</source>
            <translation>Rellenar notas</translation>
        </message>
        <message>
            <source>Clear notes automatically</source>
            <translation>Borrar notas solo</translation>
        </message>
        <message>
            <source>Winning animation</source>
            <translation>Animación de victoria</translation>
        </message>
        <message>
            <source>Confirm hints</source>
            <translation>Confirmar pistas</translation>
        </message>
        <message>
            <source>Show timer</source>
            <translation>Mostrar reloj</translation>
        </message>
        <message>
            <source>Cells</source>
            <translation>Casillas</translation>
        </message>
        <message>
            <source>Table</source>
            <translation>Mesa</translation>
        </message>
        <message>
            <source>Effect</source>
            <translation>Efecto</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Progreso</translation>
        </message>
        <message>
            <source>Back up progress</source>
            <translation>Copia de seguridad</translation>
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
            <translation>Ayudas</translation>
        </message>
        <message>
            <source>Check the board before hints</source>
            <translation>Revisar antes de pistas</translation>
        </message>
        <message>
            <source>Show mistakes</source>
            <translation>Mostrar errores</translation>
        </message>
        <message>
            <source>Digit first</source>
            <translation>Número primero</translation>
        </message>
        <message>
            <source>Digits left on keys</source>
            <translation>Restantes en teclas</translation>
        </message>
    </context>
    <context>
        <name>SettingsController</name>
        <message>
            <source>Classic</source>
            <translation>Clásico</translation>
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
            <translation>Morado</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Amber</source>
            <translation>Ámbar</translation>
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
            <translation>Amarillo</translation>
        </message>
        <message>
            <source>Night</source>
            <translation>Noche</translation>
        </message>
        <message>
            <source>Dawn</source>
            <translation>Alba</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rojo</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Negro</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Blanco</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cian</translation>
        </message>
        <message>
            <source>Pine</source>
            <translation>Pino</translation>
        </message>
        <message>
            <source>Oak</source>
            <translation>Roble</translation>
        </message>
        <message>
            <source>Walnut</source>
            <translation>Nogal</translation>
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
            <translation>Caramelo</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>Plata</translation>
        </message>
        <message>
            <source>Gold</source>
            <translation>Oro</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Abajo</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Arriba</translation>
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
            <translation>Para daltónicos</translation>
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
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>SharePanelController</name>
        <message>
            <source>Puzzle #%1</source>
            <translation>Sudoku n.º %1</translation>
        </message>
        <message>
            <source>Your puzzle</source>
            <translation>Tu sudoku</translation>
        </message>
        <message>
            <source>Code copied</source>
            <translation>Código copiado</translation>
        </message>
        <message>
            <source>Line copied</source>
            <translation>Línea copiada</translation>
        </message>
    </context>
    <context>
        <name>SheetPrinter</name>
        <message>
            <source>The sheet could not be written:
%1</source>
            <translation>No se pudo guardar la hoja:
%1</translation>
        </message>
        <message>
            <source>Sheet written to
%1</source>
            <translation>Hoja guardada en
%1</translation>
        </message>
    </context>
    <context>
        <name>SlotInput</name>
        <message>
            <source>Slot %1</source>
            <translation>Espacio %1</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Volver</translation>
        </message>
    </context>
    <context>
        <name>SlotRow</name>
        <message>
            <source>Saved Puzzles</source>
            <translation>Sudokus guardados</translation>
        </message>
        <message>
            <source>play it</source>
            <translation>jugar</translation>
        </message>
    </context>
    <context>
        <name>SlotTile</name>
        <message>
            <source>play it</source>
            <translation>jugar</translation>
        </message>
        <message>
            <source>Saved puzzle %1, empty</source>
            <translation>Ranura %1, vacía</translation>
        </message>
        <message>
            <source>Saved puzzle %1, %2</source>
            <translation>Ranura %1, %2</translation>
        </message>
    </context>
    <context>
        <name>SlotsMenu</name>
        <message>
            <source>Type In a Puzzle</source>
            <translation>Escribir un sudoku</translation>
        </message>
        <message>
            <source>Paste a Puzzle</source>
            <translation>Pegar un sudoku</translation>
        </message>
    </context>
    <context>
        <name>SocialAPI</name>
        <message>
            <source>You need to be signed in
to access the leaderboards.</source>
            <translation>Inicia sesión para
ver las clasificaciones.</translation>
        </message>
    </context>
    <context>
        <name>SolveMenuController</name>
        <message>
            <source>Enter the unique reference of
the puzzle you wish to solve.</source>
            <translation>Escribe el número del sudoku
que quieres resolver.</translation>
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
            <translation>fila %1, columna %2</translation>
        </message>
        <message>
            <source>, </source>
            <translation>, </translation>
        </message>
        <message>
            <source> or </source>
            <translation> o </translation>
        </message>
        <message>
            <source>Naked single</source>
            <translation>Único desnudo</translation>
        </message>
        <message>
            <source>Hidden single</source>
            <translation>Único oculto</translation>
        </message>
        <message>
            <source>Locked candidates</source>
            <translation>Candidatos bloqueados</translation>
        </message>
        <message>
            <source>Guess</source>
            <translation>Suposición</translation>
        </message>
        <message>
            <source>a naked single</source>
            <translation>un único desnudo</translation>
        </message>
        <message>
            <source>a hidden single</source>
            <translation>un único oculto</translation>
        </message>
        <message>
            <source>locked candidates</source>
            <translation>candidatos bloqueados</translation>
        </message>
        <message>
            <source>a guess</source>
            <translation>una suposición</translation>
        </message>
        <message>
            <source>Only one number is possible
as all others can be found
in the row, column or box.</source>
            <translation>Solo un número es posible,
ya que todos los demás están
en la fila, la columna o la caja.</translation>
        </message>
        <message>
            <source>One of the possible
numbers is not allowed
anywhere else in the row.</source>
            <translation>Uno de los números
posibles no cabe en ningún
otro lugar de la fila.</translation>
        </message>
        <message>
            <source>One of the possible
numbers is not allowed
anywhere else in the column.</source>
            <translation>Uno de los números
posibles no cabe en ningún
otro lugar de la columna.</translation>
        </message>
        <message>
            <source>One of the possible
numbers is not allowed
anywhere else in the box.</source>
            <translation>Uno de los números
posibles no cabe en ningún
otro lugar de la caja.</translation>
        </message>
        <message>
            <source>This cell has just %1 possible numbers to consider.</source>
            <translation>Esta casilla solo tiene %1 números posibles.</translation>
        </message>
        <message>
            <source>Consider the different possible numbers.</source>
            <translation>Considera los distintos números posibles.</translation>
        </message>
        <message>
            <source>
No logic is left: guess among %1.
The solution's branch takes %2.</source>
            <translation>
No queda lógica: adivina entre %1.
La rama de la solución toma el %2.</translation>
        </message>
        <message>
            <source>In this box the %1 can only be
in one row, so it is not
allowed anywhere else in the row.</source>
            <translation>En esta caja el %1 solo puede ir
en una fila, así que no puede
ir en ningún otro lugar de la fila.</translation>
        </message>
        <message>
            <source>In this box the %1 can only be
in one column, so it is not
allowed anywhere else in the column.</source>
            <translation>En esta caja el %1 solo puede ir
en una columna, así que no puede
ir en ningún otro lugar de la columna.</translation>
        </message>
        <message>
            <source>In this row the %1 can only be
in one box, so it is not
allowed anywhere else in the box.</source>
            <translation>En esta fila el %1 solo puede ir
en una caja, así que no puede
ir en ningún otro lugar de la caja.</translation>
        </message>
        <message>
            <source>In this column the %1 can only be
in one box, so it is not
allowed anywhere else in the box.</source>
            <translation>En esta columna el %1 solo puede ir
en una caja, así que no puede
ir en ningún otro lugar de la caja.</translation>
        </message>
        <message>
            <source>Review: %1 puzzle</source>
            <translation>Repaso: sudoku %1</translation>
        </message>
        <message>
            <source>Step %1 of %2: %3</source>
            <translation>Paso %1 de %2: %3</translation>
        </message>
        <message>
            <source>This puzzle has no single solution to explain.</source>
            <translation>Este sudoku no tiene una solución única que explicar.</translation>
        </message>
        <message>
            <source>Solved in %1: %2, %3 and %4.</source>
            <translation>Resuelto en %1: %2, %3 y %4.</translation>
        </message>
        <message>
            <source>%1 step</source>
            <translation>%1 paso</translation>
        </message>
        <message>
            <source>%1 steps</source>
            <translation>%1 pasos</translation>
        </message>
        <message>
            <source>%1 naked single</source>
            <translation>%1 único desnudo</translation>
        </message>
        <message>
            <source>%1 naked singles</source>
            <translation>%1 únicos desnudos</translation>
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
            <translation>%1 paso de candidatos bloqueados</translation>
        </message>
        <message>
            <source>%1 locked candidates steps</source>
            <translation>%1 pasos de candidatos bloqueados</translation>
        </message>
        <message>
            <source>Solved by logic alone.</source>
            <translation>Resuelto solo con lógica.</translation>
        </message>
        <message>
            <source>Guesses needed: %1.</source>
            <translation>Suposiciones necesarias: %1.</translation>
        </message>
        <message>
            <source> The hardest is step %1, %2.</source>
            <translation> El más difícil es el paso %1, %2.</translation>
        </message>
        <message>
            <source>Your time: %1, hints: %2.</source>
            <translation>Tu tiempo: %1, pistas: %2.</translation>
        </message>
        <message>
            <source>%1: %2, the one number left there</source>
            <translation>%1: %2, el único número que queda</translation>
        </message>
        <message>
            <source>%1: %2, its one place in row %3</source>
            <translation>%1: %2, su único lugar en la fila %3</translation>
        </message>
        <message>
            <source>%1: %2, its one place in column %3</source>
            <translation>%1: %2, su único lugar en la columna %3</translation>
        </message>
        <message>
            <source>%1: %2, its one place in box %3</source>
            <translation>%1: %2, su único lugar en la caja %3</translation>
        </message>
        <message>
            <source>%1: %2; the solution's branch takes %3</source>
            <translation>%1: %2; la rama de la solución toma %3</translation>
        </message>
        <message>
            <source>%1 in box %2 lies in row %3: %4</source>
            <translation>%1 de la caja %2 está en la fila %3: %4</translation>
        </message>
        <message>
            <source>%1 in box %2 lies in column %3: %4</source>
            <translation>%1 de la caja %2 está en la columna %3: %4</translation>
        </message>
        <message>
            <source>%1 in row %3 lies in box %2: %4</source>
            <translation>%1 de la fila %3 está en la caja %2: %4</translation>
        </message>
        <message>
            <source>%1 in column %3 lies in box %2: %4</source>
            <translation>%1 de la columna %3 está en la caja %2: %4</translation>
        </message>
        <message>
            <source>%1 candidate removed</source>
            <translation>%1 candidato eliminado</translation>
        </message>
        <message>
            <source>%1 candidates removed</source>
            <translation>%1 candidatos eliminados</translation>
        </message>
    </context>
    <context>
        <name>ToolItem</name>
        <message>
            <source>%1, %2 left</source>
            <translation>%1, quedan %2</translation>
        </message>
        <message>
            <source>%1, not available</source>
            <translation>%1, no disponible</translation>
        </message>
    </context>
    <context>
        <name>ToolbarBody</name>
        <message>
            <source>Undo</source>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
    </context>
    <context>
        <name>ToolbarController</name>
        <message>
            <source>Hint</source>
            <translation>Pista</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Resolver</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Answer</source>
            <translation>Respuesta</translation>
        </message>
        <message>
            <source>Lots</source>
            <translation>Muchos</translation>
        </message>
    </context>
    <context>
        <name>TopMenu</name>
        <message>
            <source>SUDOKU</source>
            <translation>JUEGOS</translation>
        </message>
        <message>
            <source>GAMES</source>
            <translation>SUDOKU</translation>
        </message>
        <message>
            <source>Random Sudoku</source>
            <translation>Sudoku aleatorio</translation>
        </message>
        <message>
            <source>Daily Sudoku</source>
            <translation>Sudoku diario</translation>
        </message>
        <message>
            <source>Sudoku Pyramids</source>
            <translation>Pirámides sudoku</translation>
        </message>
        <message>
            <source>Custom Sudoku</source>
            <translation>Sudoku propio</translation>
        </message>
        <message>
            <source>Sudoku Solver</source>
            <translation>Resolver sudoku</translation>
        </message>
        <message>
            <source>Awards</source>
            <translation>Logros</translation>
        </message>
        <message>
            <source>Scores</source>
            <translation>Tablas</translation>
        </message>
        <message>
            <source>More Games</source>
            <translation>Más juegos</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
    </context>
    <context>
        <name>TopMenuController</name>
        <message>
            <source>Do you want to exit
Numerella?</source>
            <translation>¿Quieres salir
de Numerella?</translation>
        </message>
    </context>
    <context>
        <name>TowerBrick</name>
        <message>
            <source>Brick %1, locked</source>
            <translation>Ladrillo %1, bloqueado</translation>
        </message>
        <message>
            <source>Brick %1, solved</source>
            <translation>Ladrillo %1, resuelto</translation>
        </message>
        <message>
            <source>Brick %1, play it</source>
            <translation>Ladrillo %1, jugar</translation>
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
            <translation>Medio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Maestro</translation>
        </message>
        <message>
            <source>YESTERDAY</source>
            <translation>AYER</translation>
        </message>
        <message>
            <source>%1 Daily
…</source>
            <translation>%1 diario
…</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jugar</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Resolver</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
    </context>
    <context>
        <name>YesterdayMenuController</name>
        <message>
            <source>%1 Daily was
puzzle #%2</source>
            <translation>%1 diario fue
el sudoku n.º %2</translation>
        </message>
    </context>
</TS>
