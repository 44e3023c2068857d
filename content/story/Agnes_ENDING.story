# Agnes's ending: the run ends with Agnes as the love interest. It plays for both routes, so
# the best friend does not speak in it. Short for now; OUTLINE.md has the plan.

[1.0]
next: 1.1
bg: Cafe
bgm: 8
id: Malam setelah kelulusan, Agnes mengajakmu ke sebuah ruko kosong. Di jendelanya tertempel kertas: "Segera dibuka." Di bawahnya, tulisan tangan Agnes: "Kursi pertama sudah dipesan."
en: The night after graduation, Agnes takes you to an empty shopfront. A sheet on the window says: "Opening soon." Underneath, in Agnes's handwriting: "The first seat is reserved."
ko: 졸업식 날 밤, 순덕이가 빈 상가로 너를 데려간다. 창문에 "곧 오픈"이라는 종이가 붙어 있다. 그 아래 순덕이의 글씨로 "첫 번째 자리는 예약됨."
>

[1.1]
next: 2.0
character: Agnes
face: Happy
bg: Cafe
bgm: 8
id: Tabungan kuliahku cukup, dan sisanya untuk mimpi kedua. Kafe kecil, kue buatan sendiri, dan kamu. Urutannya boleh ditukar.
en: My university savings are enough, and the rest is for dream number two. A little cafe, homemade cakes, and you. The order can change.
ko: 대학 등록금은 다 모았고, 나머지는 두 번째 꿈을 위한 거야. 작은 카페, 직접 구운 케이크, 그리고 너. 순서는 바뀌어도 돼.
> mod+2
  id: Duduk di kursi pertama
  en: Take the first seat
  ko: 첫 번째 자리에 앉는다
> mod+1
  id: Tersenyum dan mengangguk
  en: Smile and nod
  ko: 미소 지으며 고개를 끄덕인다

[2.0]
bg: Cafe
bgm: 8
cg: Ending
id: Tiga tahun di [namasekolah] berakhir di sini. Tapi cerita kalian berdua... baru saja dimulai.
en: Three years at [namasekolah] end here. But the story of you two... has only just begun.
ko: [namasekolah]에서의 3년은 여기서 끝난다. 하지만 너희 둘의 이야기는... 이제 막 시작됐다.
>
