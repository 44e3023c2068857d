# Rika's ending: the run ends with Rika as the love interest. It plays for both routes, so
# the best friend does not speak in it. Short for now; OUTLINE.md has the plan.

[1.0]
next: 1.1
bg: Basketball_Court
bgm: 8
id: Setelah upacara kelulusan, Rika menarikmu ke lapangan basket untuk terakhir kalinya. Toganya berkibar, sepatunya tetap sepatu basket.
en: After the graduation ceremony, Rika drags you to the basketball court one last time. Her gown flutters; her shoes are still basketball shoes.
ko: 졸업식이 끝나고 윤숙이가 마지막으로 너를 농구장으로 끌고 간다. 졸업 가운이 펄럭이는데, 신발은 여전히 농구화다.
>

[1.1]
next: 2.0
character: Rika
face: Happy
bg: Basketball_Court
bgm: 8
id: Satu tembakan terakhir. Kalau masuk, kita tetap bareng di mana pun kuliahnya. Kalau nggak masuk... ya, kita tetap bareng juga. Aku cuma mau gaya.
en: One last shot. If it goes in, we stay together wherever we study. If it misses... well, we stay together anyway. I just wanted to look cool.
ko: 마지막 슛 하나. 들어가면 어느 대학에 가든 우린 계속 함께야. 안 들어가면... 뭐, 그래도 함께야. 그냥 멋있어 보이고 싶었어.
> mod+2
  id: Tembak bersama Rika
  en: Take the shot with Rika
  ko: 윤숙이와 함께 슛을 던진다
> mod+1
  id: Tersenyum dan mengangguk
  en: Smile and nod
  ko: 미소 지으며 고개를 끄덕인다

[2.0]
bg: Basketball_Court
bgm: 8
cg: Ending
id: Tiga tahun di [namasekolah] berakhir di sini. Tapi cerita kalian berdua... baru saja dimulai.
en: Three years at [namasekolah] end here. But the story of you two... has only just begun.
ko: [namasekolah]에서의 3년은 여기서 끝난다. 하지만 너희 둘의 이야기는... 이제 막 시작됐다.
>
