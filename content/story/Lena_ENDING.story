# Lena's ending: the run ends with Lena as the love interest. It plays for both routes, so
# the best friend does not speak in it. Short for now; OUTLINE.md has the plan.

[1.0]
next: 1.4
bg: Computer_Lab
bgm: 8
id: Setelah kelulusan, lab komputer sudah sepi. Lena menyalakan satu komputer terakhir. Di layar: "Kucing Ninja 2: Player 2 Edition. Tekan START."
en: After graduation the computer lab is empty. Lena switches on one last computer. On the screen: "Ninja Cat 2: Player 2 Edition. Press START."
ko: 졸업식이 끝난 뒤 컴퓨터실은 조용하다. 수정이가 마지막 컴퓨터 한 대를 켠다. 화면에는 "닌자 고양이 2: 플레이어 2 에디션. START를 누르세요."
>

# The game lights its particle effect for this CG on event 1.4 of Lena's ending.
[1.4]
next: 1.5
character: Lena
bg: Computer_Lab
bgm: 8
cg: Lena_4_End
id: Layar meledak menjadi ribuan piksel cahaya, seperti kembang api kecil di dalam ruangan. Lena tertawa. "Efek ini kubuat khusus untuk hari ini."
en: The screen bursts into thousands of pixels of light, like tiny fireworks in the room. Lena laughs. "I made this effect just for today."
ko: 화면이 수천 개의 빛나는 픽셀로 터진다. 방 안의 작은 불꽃놀이 같다. 수정이가 웃는다. "이 효과는 오늘을 위해 특별히 만든 거야."
>

[1.5]
next: 2.0
character: Lena
face: Happy
bg: Computer_Lab
bgm: 8
id: Game ini nggak punya akhir. Aku sengaja. Karena aku nggak mau cerita kita punya akhir juga.
en: This game has no ending. On purpose. Because I don't want our story to have one either.
ko: 이 게임에는 엔딩이 없어. 일부러 그랬어. 우리 이야기도 끝나지 않았으면 하니까.
> mod+2
  id: Tekan START bersama Lena
  en: Press START with Lena
  ko: 수정이와 함께 START를 누른다
> mod+1
  id: Tersenyum dan mengangguk
  en: Smile and nod
  ko: 미소 지으며 고개를 끄덕인다

[2.0]
bg: Computer_Lab
bgm: 8
cg: Ending
id: Tiga tahun di [namasekolah] berakhir di sini. Tapi cerita kalian berdua... baru saja dimulai.
en: Three years at [namasekolah] end here. But the story of you two... has only just begun.
ko: [namasekolah]에서의 3년은 여기서 끝난다. 하지만 너희 둘의 이야기는... 이제 막 시작됐다.
>
